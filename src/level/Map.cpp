/*
 * Turns the road graph into scene objects: MapLayout decides as plain data which pieces a node,
 * edge or path needs, and the code here clones the matching templates under the owner and gives
 * them the theme's materials. The templates and the theme are read while each piece is made, so
 * both must be set beforehand; a theme set later does not repaint what already stands. The objects
 * made are handed back through the weak references in Node, Edge and Path.
 */
#include "level/Map.h"

#include "engine/Engine.h"
#include "level/Edge.h"
#include "level/Node.h"
#include "level/Path.h"
#include "level/Road.h"
#include "level/Theme.h"
#include "level/WorldTemplateNames.h"

namespace Orvo {

namespace {
// Weak, so that after the map is destroyed Instance gives null and not a dangling pointer.
struct LoadedMap {
    engine::Weak<Map> map;
};
}  // namespace

Map* Map::Instance() {
    return engine::Engine::Current().state.Get<LoadedMap>().map.Get();
}

// A newer map takes over the slot; an older one keeps working but is no longer what Instance
// returns.
Map::Map() {
    engine::Engine::Current().state.Get<LoadedMap>().map = this;
}

void Map::FindTemplates(const engine::World& world) {
    emptyNodeTemplate = world.FindTemplate(WorldTemplateName::RoadEnd);
    straightTemplate = world.FindTemplate(WorldTemplateName::RoadStraight);
    intersect2Template = world.FindTemplate(WorldTemplateName::RoadCorner);
    intersect3Template = world.FindTemplate(WorldTemplateName::RoadT);
    intersect4Template = world.FindTemplate(WorldTemplateName::RoadCrossing);
    bridgeTemplate = world.FindTemplate(WorldTemplateName::BridgeRamp);
    tunnelTemplate = world.FindTemplate(WorldTemplateName::TunnelRamp);
    dotTemplate = world.FindTemplate(WorldTemplateName::RoadDot);
    eggTemplate = world.FindTemplate(WorldTemplateName::Egg);
}

const engine::Template& Map::TemplateOf(RoadPieceKind kind) const {
    switch (kind) {
        case RoadPieceKind::End:
            return emptyNodeTemplate;
        case RoadPieceKind::Straight:
            return straightTemplate;
        case RoadPieceKind::Corner:
            return intersect2Template;
        case RoadPieceKind::T:
            return intersect3Template;
        case RoadPieceKind::Crossing:
            return intersect4Template;
        case RoadPieceKind::BridgeRamp:
            return bridgeTemplate;
        case RoadPieceKind::TunnelRamp:
            return tunnelTemplate;
    }
    // Reached only by a value outside the enumeration, as the switch covers each kind.
    return emptyNodeTemplate;
}

engine::SceneObject* Map::Place(const RoadPiece& piece, engine::SceneObject& parent) {
    engine::SceneObject* clone = GetWorld().Instantiate(TemplateOf(piece.kind), &parent);
    if (!clone) return nullptr;
    if (piece.position) clone->SetLocalPosition(*piece.position);
    // Only y is replaced, so a tilt the template has about x or z survives the turn.
    if (piece.yaw) {
        engine::Vec3 euler = clone->LocalEulerAngles();
        euler.y = *piece.yaw;
        clone->SetLocalEulerAngles(euler);
    }
    if (piece.scale) clone->SetLocalScale(*piece.scale);
    return clone;
}

void Map::Paint(engine::SceneObject* piece, const std::vector<std::shared_ptr<engine::Material>>& set) {
    Road* road = piece ? piece->GetComponent<Road>() : nullptr;
    if (road && road->renderer) road->renderer->SetSharedMaterials(set);
}

void Map::PaintAll(engine::SceneObject* marker, const std::vector<std::shared_ptr<engine::Material>>& set) {
    if (!marker) return;
    for (auto* r : marker->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetSharedMaterials(set);
}

void Map::MakeNode(Node& node) {
    engine::SceneObject& obj = GetWorld().CreateObject("Node", &Owner());
    obj.SetLocalPosition({node.pos.x, 0.f, node.pos.y});
    node.obj = obj;
    // A node with fewer than three roads gets no marker below, so a reference from an earlier
    // build must not linger.
    node.dot.Reset();
    engine::SceneObject* piece = nullptr;
    // With more than four roads there is no layout; piece stays null, which Paint accepts.
    if (auto layout = MapLayout::NodePiece(node)) piece = Place(*layout, obj);
    if (MapLayout::HasDot(node)) node.dot = GetWorld().Instantiate(dotTemplate, &obj);
    if (theme) {
        Paint(piece, theme->nodeMaterials);
        PaintAll(node.dot.Get(), theme->arrowMaterials);
    }
}

void Map::MakeEdge(Edge& edge) {
    const EdgeLayout layout = MapLayout::EdgePieces(edge);
    engine::SceneObject& obj = GetWorld().CreateObject("Edge", &Owner());
    obj.SetLocalPosition(layout.position);
    // The pieces are laid out along the object's local x, so this one turn serves both road
    // directions. For a bridge from (0, 0) to (0, 10) the object stands at (0, 0, 5) with yaw 90,
    // the ramps at local x -4.6 and 4.6, and the middle is scaled to 6.
    obj.SetLocalEulerAngles({0.f, layout.yaw, 0.f});
    edge.obj = obj;
    for (const RoadPiece& piece : layout.pieces) {
        engine::SceneObject* clone = Place(piece, obj);
        if (theme) Paint(clone, theme->edgeMaterials);
    }
}

void Map::MakePath(Path& path) {
    // A path built again drops its former object first, or its old eggs would stand beside the new
    // ones.
    if (engine::SceneObject* old = path.obj.Get()) GetWorld().Destroy(*old);
    engine::SceneObject& obj = GetWorld().CreateObject("path", &Owner());
    path.obj = obj;
    // One position per egg slot, or none when the path has no slots or points. Length 8 with 3
    // slots gives a spacing of 8 / 4 = 2: eggs at 2, 4 and 6, none at the ends.
    const std::vector<engine::Vec3> positions = MapLayout::EggPositions(path);
    for (size_t k = 0; k < positions.size(); ++k) {
        engine::SceneObject* egg = GetWorld().Instantiate(eggTemplate, &obj);
        // A failed clone leaves its slot untouched, and later eggs still land in their own slots.
        if (!egg) continue;
        egg->SetLocalPosition(positions[k]);
        path.eggs[k] = egg;
    }
}

void Map::BuildNodes(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) MakeNode(*node);
}

void Map::BuildEdges(const std::vector<Edge*>& edges) {
    for (Edge* edge : edges) MakeEdge(*edge);
}

void Map::Build(const std::vector<Node*>& nodes, const std::vector<Edge*>& edges) {
    BuildNodes(nodes);
    BuildEdges(edges);
}

void Map::Clear() {
    engine::SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) GetWorld().Destroy(owner.GetChild(i));
}

}  // namespace Orvo
