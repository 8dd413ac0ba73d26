// The map builder: clones road piece templates for every node and edge of the graph, and makes
// each path's object with its eggs. Pieces are laid out by MapLayout; templates are found by the
// names of level/WorldTemplateNames.h, the road pieces and the egg.
// With a theme, node pieces, edge pieces and markers take its material sets.
//
//   Map& map = object.AddComponent<Map>();
//   map.FindTemplates(world);
//   level.builders.map = &map;
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "level/MapLayout.h"
#include "level/WorldBuilders.h"

namespace Orvo {

class Theme;

class Map : public engine::Component, public RoadBuilder {
public:
    Map();

    // The map made last, while it lives.
    static Map* Instance();

    engine::Template emptyNodeTemplate;
    engine::Template straightTemplate;
    engine::Template intersect2Template;
    engine::Template intersect3Template;
    engine::Template intersect4Template;
    engine::Template bridgeTemplate;
    engine::Template tunnelTemplate;
    engine::Template dotTemplate;
    engine::Template eggTemplate;
    Theme* theme = nullptr;  // none: pieces keep their models' materials

    void SetTheme(Theme* t) { theme = t; }

    // Fills the templates from those registered under the names above.
    void FindTemplates(const engine::World& world);

    void MakeNode(Node& node);
    void MakeEdge(Edge& edge);
    void MakePath(Path& path) override;
    void BuildNodes(const std::vector<Node*>& nodes) override;
    void BuildEdges(const std::vector<Edge*>& edges) override;
    void Build(const std::vector<Node*>& nodes, const std::vector<Edge*>& edges);
    // Destroys everything the map made.
    void Clear();

private:
    const engine::Template& TemplateOf(RoadPieceKind kind) const;
    engine::SceneObject* Place(const RoadPiece& piece, engine::SceneObject& parent);
    // Gives a placed piece's Road renderer, or every renderer of a marker, a theme's set.
    static void Paint(engine::SceneObject* piece, const std::vector<std::shared_ptr<engine::Material>>& set);
    static void PaintAll(engine::SceneObject* marker,
                         const std::vector<std::shared_ptr<engine::Material>>& set);
};

}  // namespace Orvo
