// The visible world of one level: wires the map, the river, the fields, the theme's decorations
// and the ground into a Level's builders, and afterwards merges the static geometry so that a
// level costs one draw call per material. The camera bounds are the caller's (the view camera).
//
//   LevelWorld& world = LevelWorld::Make(w, assets, "autumn");   // or wire your own parts
//   world.level->builders.camera = &cameraController;
//   world.Wire(*world.level);
//   world.level->Init(data);
//   world.Batch();
#pragma once

#include <string>

#include "engine/AssetLoader.h"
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
    Level* level = nullptr;          // set by Make

    // An object "World" under `parent` holding a theme, a map, a river, a ground plane and a level
    // object, with the registered templates (WorldTemplates) found.
    static LevelWorld& Make(engine::World& world, engine::AssetLoader& assets, const std::string& theme,
                            engine::SceneObject* parent = nullptr);

    // Points the level's builders (all but the camera) here and gives map and river the theme.
    // Without a theme only the graph is built.
    void Wire(Level& level);
    // Wears the theme the catalogue's theme list gives a level's stored theme number, in place of
    // the one worn so far, and wires the level to it.
    void SelectTheme(int32_t themeNumber);
    // The theme's background colour; a plain green without a theme.
    engine::Color BackgroundColor() const;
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
