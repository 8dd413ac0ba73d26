/*
 * Edits the road network as a graph: nodes at points, edges between them, and on each node the
 * choices that lead out of it. DoFrame runs one of two tools, the road tool, which selects, adds,
 * splits and deletes, or the start tool, which picks the node and road the level starts on.
 * Changes to the graph are made first, then the scene objects of the touched nodes and roads are
 * rebuilt, and InitPaths comes last to renew paths and arrows. The selection, the start and the
 * arrow table hold plain pointers into nodes_ and edges_, so they are cleared before an element is
 * freed. Load fills the graph from level data and Write turns it back into indices.
 */
#include "editor/RoadEditMode.h"

#include <algorithm>
#include <cmath>

#include "editor/LevelEditor.h"
#include "editor/SelectionEdit.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "level/Road.h"
#include "level/Theme.h"

namespace Orvo {

namespace {
using engine::Vec2;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

// Works on copies, since the set passed in may be the theme's own and shared by other roads. A
// material that was transparent stays so even under an opaque colour.
Materials Tinted(const Materials& set, engine::Color color) {
    Materials out;
    for (const auto& m : set) {
        auto copy = std::make_shared<engine::Material>(*m);
        copy->color = color;
        copy->transparent = copy->transparent || color.a < 1.f;
        out.push_back(std::move(copy));
    }
    return out;
}

void Destroy(engine::Weak<engine::SceneObject>& obj) {
    if (engine::SceneObject* o = obj.Get()) o->GetWorld().Destroy(*o);
    obj.Reset();
}

// The first child is coloured if there is one, else the arrow itself. Each call makes a new
// material, so one arrow's colour does not spread to the others.
void Colour(engine::SceneObject& arrow, engine::Color color) {
    engine::SceneObject& shape = arrow.ChildCount() > 0 ? arrow.GetChild(0) : arrow;
    if (auto* r = shape.GetComponent<engine::MeshRenderer>()) {
        auto m = std::make_shared<engine::Material>("Arrow", color);
        m->transparent = color.a < 1.f;
        r->SetSharedMaterial(std::move(m));
    }
}

// The ends count as inside, and a and b may come in either order.
bool Between(float v, float a, float b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}
}  // namespace

void RoadEditMode::Start() {
    if (engine::SceneObject* preview = draggingEdge.Get()) preview->SetActive(false);
    if (!selectedEdge_) {
        if (engine::SceneObject* panel = edgeEditor.Get()) panel->SetActive(false);
    }
    Click(buttons[0].Get());
}

// The chosen tool is kept in the buttons themselves: Click makes the picked one uninteractable and
// the others interactable.
bool RoadEditMode::StartToolSelected() const {
    const engine::Button* start = buttons[1].Get();
    return start && !start->Interactable();
}

void RoadEditMode::SetTheme(Theme* theme) {
    theme_ = theme;
    if (Map* m = GetMap()) m->SetTheme(theme);
    engine::SceneObject* preview = draggingEdge.Get();
    if (!theme || !preview) return;
    for (Road* road : preview->GetComponentsInChildren<Road>(true)) {
        if (road->renderer) road->renderer->SetSharedMaterials(Tinted(theme->edgeMaterials, kStart));
    }
}

void RoadEditMode::Click(const engine::Button* button) {
    for (auto& b : buttons) {
        if (engine::Button* tool = b.Get()) tool->SetInteractable(tool != button);
    }
    ShowStartOptions(StartToolSelected());
}

void RoadEditMode::Show(bool visible) {
    if (engine::SceneObject* group = buttonGroup.Get()) group->SetActive(visible);
    if (!visible) {
        state_ = State::None;
        if (engine::SceneObject* preview = draggingEdge.Get()) preview->SetActive(false);
    }
    if (visible) {
        ShowStartOptions(StartToolSelected());
        // With the road tool on, showing the mode leaves the selection alone; in the other cases
        // it is dropped below.
        if (!StartToolSelected()) return;
    } else {
        ShowStartOptions(false);
    }
    SelectNone();
}

bool RoadEditMode::DoFrame() {
    if (!StartToolSelected()) return UpdateRoadEditMode();
    UpdateStartOptionMode();
    return false;
}

// Meant for grid points: the match is within e, so callers pass the gridded mouse position and not
// the free one.
Node* RoadEditMode::FindNode(Vec2 pos) const {
    for (const auto& node : nodes_) {
        if (glm::distance(node->pos, pos) < e) return node.get();
    }
    return nullptr;
}

// Roads along y are tried first, then those along x. A road is hit up to 0.4 to its side, but its
// last 0.4 at either end is left out, which leaves room for pressing the node there: a road from
// (0,0) to (4,0) is hit for x from about 0.4 to 3.6.
Edge* RoadEditMode::FindEdge(Vec2 pos) const {
    constexpr float reach = 0.4f;
    for (const auto& edge : edges_) {
        const Vec2 a = edge->a->pos, b = edge->b->pos;
        if (std::abs(a.x - b.x) < e && std::abs(a.x - pos.x) < reach && Between(pos.y - reach, a.y, b.y) &&
            Between(pos.y + reach, a.y, b.y)) {
            return edge.get();
        }
    }
    for (const auto& edge : edges_) {
        const Vec2 a = edge->a->pos, b = edge->b->pos;
        if (std::abs(a.y - b.y) < e && std::abs(a.y - pos.y) < reach && Between(pos.x - reach, a.x, b.x) &&
            Between(pos.x + reach, a.x, b.x)) {
            return edge.get();
        }
    }
    return nullptr;
}

bool RoadEditMode::CanJoin(const Node& a, const Node& b) const {
    const Vec2 d = b.pos - a.pos;
    // The length test also keeps normalize below from getting a zero vector.
    if (&a == &b || glm::length(d) < 0.5f) return false;
    if (std::abs(d.x) > e && std::abs(d.y) > e) return false;  // diagonal
    const Vec2 way = glm::normalize(d);
    // Another road of either end that runs the same way would lie under the new one.
    for (const Choice& c : a.choices) {
        if (c.target == &b || glm::distance(c.direction, way) < e) return false;
    }
    for (const Choice& c : b.choices) {
        if (c.target == &a || glm::distance(c.direction, -way) < e) return false;
    }
    // No node may lie on the new road between its ends. From (0,0) to (6,0), a node at (2,0) has
    // along 2 and no distance to the line, so the road is refused; a node at or beyond either end
    // does not count.
    for (const auto& node : nodes_) {
        if (node.get() == &a || node.get() == &b) continue;
        const Vec2 p = node->pos;
        const float along = glm::dot(p - a.pos, way);
        if (along > 0.f && along < glm::length(d) && glm::length(p - a.pos - way * along) < e) return false;
    }
    return true;
}

// Tints whatever the renderers hold now and does not remember it, so whoever unselects must supply
// the proper look again.
void RoadEditMode::Select(engine::SceneObject* obj) {
    if (!obj) return;
    for (Road* road : obj->GetComponentsInChildren<Road>(true)) {
        if (road->renderer)
            road->renderer->SetSharedMaterials(Tinted(road->renderer->SharedMaterials(), kSelected));
    }
}

// An empty set, as LookOf gives without a theme, changes nothing.
void RoadEditMode::Unselect(engine::SceneObject* obj, const Materials& materials) {
    if (!obj || materials.empty()) return;
    for (Road* road : obj->GetComponentsInChildren<Road>(true)) {
        if (road->renderer) road->renderer->SetSharedMaterials(materials);
    }
}

// Goes by the mouse's grid point, so the press need not be right on the node. An earlier selection
// is not let go here; the caller runs SelectNone first.
bool RoadEditMode::SelectNode() {
    const engine::Vec2i g = LevelEditor::Instance()->GetGriddedMousePosition();
    Node* node = FindNode(Vec2(g));
    if (!node) return false;
    Select(node->obj.Get());
    selectedNode_ = node;
    return true;
}

void RoadEditMode::SelectEdge(Edge& edge) {
    selectedEdge_ = &edge;
    Select(edge.obj.Get());
    OnEdgeSelected();
}

void RoadEditMode::SelectNone() {
    UnselectEdge();
    if (selectedNode_) {
        if (theme_) Unselect(selectedNode_->obj.Get(), theme_->nodeMaterials);
        selectedNode_ = nullptr;
    }
}

// A height within e of zero counts as flat and takes the theme's materials unchanged; above it the
// road is tinted as a bridge, below it as a tunnel.
RoadEditMode::Materials RoadEditMode::LookOf(const Edge& edge) const {
    if (!theme_) return {};
    if (std::abs(edge.height) < e) return theme_->edgeMaterials;
    return Tinted(theme_->edgeMaterials, edge.height > 0.f ? kBridge : kTunnel);
}

// Colours a road whose object was just built. The selected road is skipped to keep its selection
// tint, and a flat one needs no tint.
void RoadEditMode::Dress(Edge& edge) const {
    if (&edge != selectedEdge_ && std::abs(edge.height) >= e) Unselect(edge.obj.Get(), LookOf(edge));
}

// Reads the edge's height and object, so it has to run while the edge still exists.
void RoadEditMode::UnselectEdge() {
    if (!selectedEdge_) return;
    Unselect(selectedEdge_->obj.Get(), LookOf(*selectedEdge_));
    selectedEdge_ = nullptr;
    if (engine::SceneObject* panel = edgeEditor.Get()) panel->SetActive(false);
}

// The new object has lost its tint, so the height's look or the selection's is put on again before
// the paths are renewed.
void RoadEditMode::RebuildEdge(Edge& edge) {
    Destroy(edge.obj);
    if (Map* m = GetMap()) m->MakeEdge(edge);
    Dress(edge);
    if (&edge == selectedEdge_) Select(edge.obj.Get());
    InitPaths();
}

// Everything that points to the edge lets go of it first, and the edge is freed last because each
// step above still reads it. Both end nodes are rebuilt after it has left their choices. Paths are
// not renewed here: the caller runs InitPaths once its deletions are done.
void RoadEditMode::DeleteEdge(Edge& edge) {
    if (edge.path) Destroy(edge.path->obj);
    edge.path = nullptr;
    if (startEdge_ == &edge) startEdge_ = nullptr;
    if (selectedEdge_ == &edge) UnselectEdge();
    Node& a = *edge.a;
    Node& b = *edge.b;
    a.RemoveEdge(edge);
    b.RemoveEdge(edge);
    Destroy(edge.obj);
    Destroy(a.obj);
    Destroy(b.obj);
    if (Map* m = GetMap()) {
        m->MakeNode(a);
        m->MakeNode(b);
    }
    std::erase_if(edges_, [&](const std::unique_ptr<Edge>& e) { return e.get() == &edge; });
}

// Takes the node's roads with it; the loop ends because DeleteEdge removes each road from
// node.choices. The nodes at the other ends stay, even if they are left without a road. The arrow
// entry is keyed by the node's address, so it goes before the node is freed.
void RoadEditMode::DeleteNode(Node& node) {
    while (!node.choices.empty()) DeleteEdge(*node.choices.back().edge);
    if (startNode_ == &node) startNode_ = nullptr;
    if (selectedNode_ == &node) selectedNode_ = nullptr;
    Destroy(node.obj);
    arrows_.erase(&node);
    std::erase_if(nodes_, [&](const std::unique_ptr<Node>& n) { return n.get() == &node; });
}

// Renews everything derived from the graph, and must run after nodes, edges or choices change. The
// path objects are destroyed and the edges' path pointers reset before paths_ is emptied, so no
// edge keeps a pointer to an old path. It also marks the level modified, so callers need not.
void RoadEditMode::InitPaths() {
    for (auto& edge : edges_) {
        if (edge->path) Destroy(edge->path->obj);
        edge->path = nullptr;
    }
    paths_.clear();
    for (auto& [node, arrows] : arrows_) {
        for (auto& a : arrows) Destroy(a);
    }
    arrows_.clear();
    Map* m = GetMap();
    for (auto& node : nodes_) {
        node->InitPaths(paths_, m);
        engine::SceneObject* dot = node->dot.Get();
        if (!dot || !arrow) continue;
        auto& arrows = arrows_[node.get()];
        for (const Choice& choice : node->choices) {
            engine::SceneObject* a = GetWorld().Instantiate(arrow, dot);
            if (a) {
                const Vec2 d = choice.direction;
                a->SetLocalPosition({d.x * 0.4f, 0.2f, d.y * 0.4f});
                // Grid y is the scene's z, hence the minus sign: direction (1,0) gives a turn of 0
                // degrees and (0,1) gives -90.
                a->SetLocalEulerAngles({0.f, -std::atan2(d.y, d.x) * engine::kRadToDeg, 0.f});
                a->SetActive(false);
            }
            // A failed arrow still takes its place, because ShowStartOptions pairs arrows[k] with
            // choices[k].
            arrows.emplace_back(a);
        }
    }
    ShowStartOptions(StartToolSelected());
    MarkLevelModified();
}

// The chosen start's arrow is shown even when the options are hidden, in its own colour. Node and
// edge are both compared, since a road can be a choice at either of its ends.
void RoadEditMode::ShowStartOptions(bool visible) {
    for (auto& [node, arrows] : arrows_) {
        for (size_t k = 0; k < arrows.size() && k < node->choices.size(); ++k) {
            engine::SceneObject* a = arrows[k].Get();
            if (!a) continue;
            const bool start = node == startNode_ && node->choices[k].edge == startEdge_;
            a->SetActive(start || visible);
            Colour(*a, start ? kStart : kOption);
        }
    }
}

// A press selects, holding the button on a selected node drags out a road, and the release either
// joins two nodes or, after a plain click on free ground, adds a node. state_ is CreatingEdge only
// between the start of such a drag and its end.
bool RoadEditMode::UpdateRoadEditMode() {
    engine::Input& in = In();
    if (DeletePressed()) {
        if (selectedNode_) {
            DeleteNode(*selectedNode_);
            selectedNode_ = nullptr;
            InitPaths();
        } else if (selectedEdge_) {
            DeleteEdge(*selectedEdge_);
            UnselectEdge();
            InitPaths();
        }
        return false;
    }
    if (state_ == State::CreatingEdge && in.GetKeyDown(engine::Key::Escape)) {
        // The road being dragged is dropped; with no node selected the drag ends in nothing.
        state_ = State::None;
        if (engine::SceneObject* preview = draggingEdge.Get()) preview->SetActive(false);
        SelectNone();
        return true;
    }
    if (in.GetKeyDown(engine::Key::Escape) && !LevelEditor::TypingInField()) SelectNone();  // lets go of it
    if (LevelEditor::PointerOverControl()) return true;
    LevelEditor& editor = *LevelEditor::Instance();
    if (in.GetMouseButtonDown(engine::MouseButton::Left)) {
        SelectNone();
        clickPos_ = in.MousePosition();
        state_ = State::None;
        const Vec2 mouse = editor.GetMousePosition();
        // Roads are tried before nodes, which works because FindEdge leaves out the stretch next
        // to each node.
        if (Edge* edge = FindEdge(mouse)) {
            // On its middle a click puts a junction into the road; elsewhere it selects the road.
            const auto index = int(
                std::find_if(edges_.begin(), edges_.end(), [&](const auto& e) { return e.get() == edge; }) -
                edges_.begin());
            if (glm::distance(mouse, (edge->a->pos + edge->b->pos) * 0.5f) < kSplitReach) {
                // The index fits the captured data because Write lists the edges in the order of
                // edges_. If no split comes back, the press selects the road as it would
                // elsewhere.
                if (const std::optional<LevelData> split = SplitRoad(editor.Capture(), index)) {
                    editor.Apply(*split);
                    return true;
                }
            }
            SelectEdge(*edge);
            return false;
        }
        if (SelectNode()) return false;
    }
    if (in.GetMouseButtonUp(engine::MouseButton::Left)) {
        if (state_ == State::CreatingEdge) {
            state_ = State::None;
            if (engine::SceneObject* preview = draggingEdge.Get()) preview->SetActive(false);
            Node* target = FindNode(Vec2(editor.GetGriddedMousePosition()));
            // Released away from a node, or on one that can't be joined, the drag adds nothing and
            // the first node stays selected.
            if (!target || !selectedNode_ || !CanJoin(*selectedNode_, *target)) return false;
            edges_.push_back(std::make_unique<Edge>(*selectedNode_, *target, 0.f, 0));
            Edge& edge = *edges_.back();
            // The nodes' old objects go and new ones are made once the edge exists, as DeleteEdge
            // does when a road is taken away.
            Destroy(edge.a->obj);
            Destroy(edge.b->obj);
            if (Map* m = GetMap()) {
                m->MakeEdge(edge);
                m->MakeNode(*edge.a);
                m->MakeNode(*edge.b);
            }
            // The node's new object is untinted, but the node is still selected and the next road
            // can be dragged from it.
            Select(selectedNode_->obj.Get());
            InitPaths();
        } else if (LevelEditor::Unmoved(in.MousePosition(), clickPos_)) {
            const Vec2 g(editor.GetGriddedMousePosition());
            // The release of a press that took a node or a road comes through here too; these two
            // tests keep it from laying another node there.
            if (!FindNode(g) && !FindEdge(g)) {
                nodes_.push_back(std::make_unique<Node>());
                Node& node = *nodes_.back();
                node.pos = g;
                if (Map* m = GetMap()) m->MakeNode(node);
                InitPaths();
            }
        }
    } else if (in.GetMouseButton(engine::MouseButton::Left) && selectedNode_) {
        const bool moved = !LevelEditor::Unmoved(in.MousePosition(), clickPos_);
        // Small movements of the hand do not begin a road. Once one has begun, coming back near
        // the press does not end it.
        if (state_ == State::None && !moved) return false;
        if (state_ == State::None) {
            state_ = State::CreatingEdge;
            if (engine::SceneObject* preview = draggingEdge.Get()) preview->SetActive(true);
        }
        PlacePreview();
    }
    return state_ == State::CreatingEdge;
}

std::optional<Vec2> RoadEditMode::ClickTarget() {
    if (StartToolSelected()) return std::nullopt;
    return Vec2(LevelEditor::Instance()->GetGriddedMousePosition());
}

// Lays the preview along the longer axis, with a tie going to y, and makes it one less than the
// distance. From (2,3) with the mouse at (7,4), dx is 5 and dy 1, so it sits at x 4.5, z 3 with
// scale 4. It is only a picture: the release looks for a node at the mouse's own grid point.
void RoadEditMode::PlacePreview() {
    engine::SceneObject* preview = draggingEdge.Get();
    if (!preview || !selectedNode_) return;
    const Vec2 g(LevelEditor::Instance()->GetGriddedMousePosition());
    const Vec2 s = selectedNode_->pos;
    const float dx = std::abs(g.x - s.x), dy = std::abs(g.y - s.y);
    if (dx > dy) {
        preview->SetLocalPosition({(g.x + s.x) / 2.f, 0.f, s.y});
        preview->SetLocalEulerAngles({0.f, 0.f, 0.f});
        preview->SetLocalScale({dx - 1.f, 1.f, 1.f});
    } else {
        preview->SetLocalPosition({s.x, 0.f, (g.y + s.y) / 2.f});
        preview->SetLocalEulerAngles({0.f, 90.f, 0.f});
        preview->SetLocalScale({dy - 1.f, 1.f, 1.f});
    }
}

// Only nodes with three or more choices can be the start. The 0.4 offset matches where InitPaths
// puts the arrows: for a node at (5,5) and direction (1,0) the spot is (5.4,5), and a click at
// (5.6,5.1) is about 0.22 away and takes it. Where two spots overlap, the earlier choice wins.
void RoadEditMode::UpdateStartOptionMode() {
    if (!In().GetMouseButtonUp(engine::MouseButton::Left) || LevelEditor::PointerOverControl()) return;
    const Vec2 w = LevelEditor::Instance()->GetMousePosition();
    for (auto& node : nodes_) {
        if (node->choices.size() < 3) continue;
        for (const Choice& choice : node->choices) {
            if (glm::distance(node->pos + choice.direction * 0.4f, w) < 0.4f) {
                startNode_ = node.get();
                startEdge_ = choice.edge;
                ShowStartOptions(true);
                MarkLevelModified();
                return;
            }
        }
    }
}

// UnselectEdge comes first, while its edge is still there to read. The edges are freed before the
// nodes they refer to.
void RoadEditMode::Clear() {
    UnselectEdge();
    selectedNode_ = nullptr;
    startNode_ = nullptr;
    startEdge_ = nullptr;
    state_ = State::None;
    for (auto& [node, arrows] : arrows_) {
        for (auto& a : arrows) Destroy(a);
    }
    arrows_.clear();
    paths_.clear();
    edges_.clear();
    nodes_.clear();
    if (Map* m = GetMap()) m->Clear();
}

// Without data the mode is left empty. Nodes and edges are held by pointer, so their addresses
// stay good while the lists grow.
bool RoadEditMode::Load(const LevelData* data) {
    Clear();
    if (!data) return false;
    for (const NodeData& n : data->nodes) {
        nodes_.push_back(std::make_unique<Node>());
        nodes_.back()->pos = n.position;
    }
    const auto count = int32_t(nodes_.size());
    for (const EdgeData& d : data->edges) {
        // With 3 nodes the valid ends are 0 to 2; an edge naming -1 or 3 is skipped.
        if (d.begin < 0 || d.begin >= count || d.end < 0 || d.end >= count) continue;
        edges_.push_back(
            std::make_unique<Edge>(*nodes_[size_t(d.begin)], *nodes_[size_t(d.end)], d.height, d.eggCount));
    }
    if (Map* m = GetMap()) {
        std::vector<Node*> nodes;
        std::vector<Edge*> edges;
        for (auto& n : nodes_) nodes.push_back(n.get());
        for (auto& e : edges_) edges.push_back(e.get());
        m->Build(nodes, edges);
        // Build comes first, since Dress colours the objects that it makes.
        for (Edge* edge : edges) Dress(*edge);
    }
    if (data->startNode >= 0 && data->startNode < count) startNode_ = nodes_[size_t(data->startNode)].get();
    if (data->startEdge >= 0 && data->startEdge < int32_t(edges_.size())) {
        startEdge_ = edges_[size_t(data->startEdge)].get();
    }
    // The same rule as in the start tool: the start holds only if its node has at least three
    // choices and the start road is one of them. Otherwise both are dropped, never just one.
    const bool keep = startNode_ && startNode_->choices.size() > 2 &&
                      std::any_of(startNode_->choices.begin(), startNode_->choices.end(),
                                  [&](const Choice& c) { return c.edge == startEdge_; });
    if (!keep) {
        startNode_ = nullptr;
        startEdge_ = nullptr;
    }
    InitPaths();
    return true;
}

// Indices count only the nodes written: with A, B and C where B has no road and loneNodes is
// false, C gets index 1. indexOf gives -1 for an item not in the list, so a missing start is
// written as -1, which Load reads as no start.
void RoadEditMode::Write(LevelData& data, bool loneNodes) const {
    auto indexOf = [](const auto& list, const auto* item) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (std::to_address(list[i]) == item) return int32_t(i);
        }
        return int32_t(-1);
    };
    std::vector<const Node*> kept;
    for (const auto& node : nodes_) {
        if (loneNodes || !node->choices.empty()) kept.push_back(node.get());
    }
    data.nodes.clear();
    for (const Node* node : kept) data.nodes.push_back({node->pos});
    data.edges.clear();
    for (const auto& edge : edges_) {
        data.edges.push_back({indexOf(kept, edge->a), indexOf(kept, edge->b), edge->height, edge->eggCount});
    }
    data.startEdge = indexOf(edges_, startEdge_);
    data.startNode = indexOf(kept, startNode_);
}

void RoadEditMode::Save(LevelData& data) {
    SelectNone();
    // DeleteNode erases from nodes_ and so breaks the running loop; the search starts again after
    // each removal until no node without a road is left.
    for (bool removed = true; removed;) {
        removed = false;
        for (auto& node : nodes_) {
            if (!node->choices.empty()) continue;
            DeleteNode(*node);
            removed = true;
            break;
        }
    }
    Write(data, false);
}

// Writes the same nodes and edges as Save, but leaves the selection and the lone nodes in the
// editor.
void RoadEditMode::PreviewSave(LevelData& data) {
    Write(data, false);
}

// Keeps nodes without a road, so one just placed and not yet joined is not lost.
void RoadEditMode::Capture(LevelData& data) {
    Write(data, true);
}

}  // namespace Orvo
