// The visible world of one level: wires the map, the river, the fields, the theme's decorations
// and the ground into a Level's builders, and afterwards merges the static geometry so that a
// level costs one draw call per material. The camera bounds are the caller's (the view camera).
//
//   world.map = &map; world.river = &river; world.theme = &theme; world.ground = &groundRenderer;
//   world.Wire(level);
//   level.builders.camera = &cameraController;
//   level.Init(data);
//   world.Batch();
#pragma once

#include "engine/Component.h"
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "level/WorldBuilders.h"

namespace Orvo {

class Level;
class Map;
class River;
class Theme;

class LevelWorld : public engine::Component, public FieldBuilder, public GroundPainter {
public:
    Map* map = nullptr;
    River* river = nullptr;
    Theme* theme = nullptr;
    engine::MeshRenderer* ground = nullptr;
    engine::Template fieldTemplate;  // a Field

    // Points the level's builders (all but the camera) here and gives map and river the theme.
    // Without a theme only the graph is built.
    void Wire(Level& level);
    // A clone of fieldTemplate under the level object, made from the field's points.
    void MakeField(const FieldData& field) override;
    // The ground takes a copy of its material in the theme's background colour.
    void PaintGround() override;
    // Merges road pieces, river, fields, trees and buildings below this object; eggs stay apart,
    // since play hides them one by one. Returns how many renderers were merged.
    size_t Batch();

private:
    engine::Weak<engine::SceneObject> levelObject_;
};

}  // namespace Orvo
