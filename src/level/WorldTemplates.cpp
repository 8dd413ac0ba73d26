/*
 * Turns a fixed table of road pieces into factories registered with the world, then adds a
 * hand-assembled one for the field. Road factories wrap a model's own builder and attach a
 * component to its result, while the field factory creates its objects from nothing but code.
 */
#include "level/WorldTemplates.h"

#include "engine/render/Model.h"
#include "level/Field.h"
#include "level/Road.h"
#include "level/WorldTemplateNames.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::World;
}  // namespace

const std::vector<PieceModel>& WorldTemplates::RoadPieces() {
    static const std::vector<PieceModel> pieces = {
        {WorldTemplateName::RoadEnd, "Models/road_end"},
        {WorldTemplateName::RoadStraight, "Models/road_straight"},
        {WorldTemplateName::RoadCorner, "Models/road_corner"},
        {WorldTemplateName::RoadT, "Models/road_t"},
        {WorldTemplateName::RoadCrossing, "Models/road_cross"},
        {WorldTemplateName::BridgeRamp, "Models/road_bridge"},
        {WorldTemplateName::TunnelRamp, "Models/road_tunnel"},
        {WorldTemplateName::RoadDot, "Models/road_dot"},
    };
    return pieces;
}

void WorldTemplates::Register(World& world) {
    for (const PieceModel& piece : RoadPieces()) {
        // The capture runs TemplateFor once per piece, during registration; each later clone
        // reuses the stored builder.
        world.RegisterTemplate(
            piece.templateName,
            [build = engine::Model::TemplateFor(piece.model)](World& w, SceneObject* parent) -> SceneObject& {
                SceneObject& clone = build(w, parent);
                // The search starts from this clone, so its Road refers to its own renderer, not
                // one belonging to another copy.
                clone.AddComponent<Road>().renderer =
                    clone.GetComponentInChildren<engine::MeshRenderer>(true);
                return clone;
            });
    }
    world.RegisterTemplate(WorldTemplateName::Field, [](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(WorldTemplateName::Field, parent);
        Field& field = o.AddComponent<Field>();
        // Cap and side are separate children of the field object, so each has its own renderer for
        // Field to address.
        field.capRenderer = &w.CreateObject("Cap", &o).AddComponent<engine::MeshRenderer>();
        field.sideRenderer = &w.CreateObject("Side", &o).AddComponent<engine::MeshRenderer>();
        return o;
    });
}

}  // namespace Orvo
