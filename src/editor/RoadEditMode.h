// The road mode: with the road tool a click on empty grid makes a node, a drag from a node to
// another in its row or column makes a road, a click on a road selects it for its egg count and
// height, and Delete removes the selected node (with its roads) or road. With the start tool every
// intersection shows an arrow per road, and a click on one makes that node and road the start.
// After every change the paths are built again, so the eggs lie where play will put them.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditMode.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "level/Edge.h"
#include "level/Map.h"
#include "level/Node.h"
#include "level/Path.h"

namespace Orvo {

class Theme;

class RoadEditMode : public EditMode {
public:
    enum class State { None = 0, CreatingEdge = 1 };
    static constexpr float e = 0.1f;
    static constexpr float kMinBridgeLength = 3.5f;  // shorter roads stay flat
    static inline const engine::Color kSelected{1.f, 0.92156863f, 0.015686275f, 1.f};
    static inline const engine::Color kStart{0.f, 1.f, 0.f, 1.f};  // also the road being dragged
    static inline const engine::Color kOption{0.f, 0.5f, 0.f, 0.5f};
    // Bridges and tunnels read apart from flat roads from above.
    static inline const engine::Color kBridge{0.85f, 0.62f, 0.35f, 1.f};  // planks
    static inline const engine::Color kTunnel{0.4f, 0.3f, 0.55f, 1.f};
    static constexpr float kSplitReach = 0.25f;  // from a road's middle, a click splits it

    engine::Weak<engine::SceneObject> buttonGroup;
    std::array<engine::Weak<engine::Button>, 2> buttons;  // road tool, start tool
    engine::Weak<engine::SceneObject> edgeEditor;
    engine::Weak<engine::InputField> eggCountEditor;
    engine::Weak<engine::InputField> heightEditor;
    engine::Weak<Map> map;
    engine::Weak<engine::SceneObject> draggingEdge;  // a straight road piece, 1 long along x
    engine::Template arrow;                          // points along +x; its first child is coloured

    const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes_; }
    const std::vector<std::unique_ptr<Edge>>& Edges() const { return edges_; }
    const Node* StartNode() const { return startNode_; }
    const Edge* StartEdge() const { return startEdge_; }
    const Edge* SelectedEdge() const { return selectedEdge_; }
    State CurrentState() const { return state_; }

    void Show(bool visible) override;
    bool DoFrame() override;
    bool Load(const LevelData* data) override;
    void Save(LevelData& data) override;
    void PreviewSave(LevelData& data) override;
    void Capture(LevelData& data) override;
    const char* Name() const override { return "road"; }
    std::optional<engine::Vec2> ClickTarget() override;

    void Click(const engine::Button* button);
    void OnEggCountEdited(const std::string& text);
    void OnHeightEdited(const std::string& text);
    void SetTheme(Theme* theme);
    void InitPaths();
    void Clear();
    void SelectNone();

    Node* FindNode(engine::Vec2 pos) const;
    Edge* FindEdge(engine::Vec2 pos) const;
    // Whether a new road from `a` to `b` may be made: in one row or column, at least 0.5 long,
    // not there yet, and neither running over another node nor along a road already there.
    bool CanJoin(const Node& a, const Node& b) const;

    void Start() override;

private:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;
    // The road's own materials: the theme's, tinted for a bridge or a tunnel.
    Materials LookOf(const Edge& edge) const;
    void Dress(Edge& edge) const;
    bool StartToolSelected() const;
    bool UpdateRoadEditMode();
    void UpdateStartOptionMode();
    void ShowStartOptions(bool visible);
    bool SelectNode();
    void SelectEdge(Edge& edge);
    void UnselectEdge();
    void OnEdgeSelected();
    void RebuildEdge(Edge& edge);
    void DeleteEdge(Edge& edge);
    void DeleteNode(Node& node);
    // Without lone nodes: leaves out the nodes without roads, as a stored level does.
    void Write(LevelData& data, bool loneNodes) const;
    void PlacePreview();
    Map* GetMap() const { return map.Get(); }

    static void Select(engine::SceneObject* obj);
    static void Unselect(engine::SceneObject* obj, const Materials& materials);

    State state_ = State::None;
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Edge>> edges_;
    std::vector<std::unique_ptr<Path>> paths_;
    // The arrow of each choice of each intersection, in choice order.
    std::map<const Node*, std::vector<engine::Weak<engine::SceneObject>>> arrows_;
    Node* selectedNode_ = nullptr;
    Edge* selectedEdge_ = nullptr;
    Node* startNode_ = nullptr;
    Edge* startEdge_ = nullptr;
    engine::Vec2 clickPos_{0.f};  // screen pixels
    Theme* theme_ = nullptr;
};

}  // namespace Orvo
