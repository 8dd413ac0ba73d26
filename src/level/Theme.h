// A level's look: background and ground colour, the material sets of road pieces, markers and
// fields, the river pieces, and the tree, building and animal collections it places from. Loaded
// by name ("Themes/" + name); a theme that can not be loaded falls back to the plain look, and a
// model that can not be loaded is left out of its collection, each with an error naming the file.
//
//   Theme& theme = Theme::Load(world, assets, "autumn", &root);
//   theme.level = levelObject;            // where trees and buildings go
//   theme.CreateTree({2, 5});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "level/ThemeFile.h"
#include "level/WorldBuilders.h"

namespace Orvo {

class Theme : public engine::Component, public DecorationBuilder {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    std::string name;
    engine::Color backgroundColor{1.f};
    Materials nodeMaterials;
    Materials edgeMaterials;
    Materials arrowMaterials;
    std::shared_ptr<engine::Material> fieldLight;
    std::shared_ptr<engine::Material> fieldDark;
    // Collections: one template per model; an empty one places nothing.
    std::vector<engine::Template> trees;
    std::vector<engine::Template> animals;
    float treeMinSize = 1.f;
    float treeMaxSize = 1.f;
    std::vector<engine::Template> buildings;
    engine::Template river;        // straight piece, 1 long along x
    engine::Template riverCorner;  // joins +x and -y at yaw 0
    // The level's object: placed trees and buildings become its children.
    engine::Weak<engine::SceneObject> level;

    // A random tree at level point p, sunk 0.21 and, when the sizes differ, randomly scaled.
    void CreateTree(engine::Vec2 p) override;
    // A random building at level point p.
    void CreateBuilding(engine::Vec2 p) override;
    // A random animal model as a child of `character`; null when the theme has none (logged once).
    // The caller gives it its behaviour.
    engine::SceneObject* CreateAnimal(engine::SceneObject& character);

    // A theme object under `parent` made from "Themes/" + name, or from the plain look when that
    // asset is missing or malformed (logged) or the name is empty (not logged: the caller knows).
    static Theme& Load(engine::World& world, engine::AssetLoader& assets, const std::string& name,
                       engine::SceneObject* parent = nullptr);
    // Makes the materials and collections of a record; `file` names it in messages.
    void Apply(const ThemeRecord& record, const std::string& file);

private:
    // Clones a random model of `collection` under the level, facing one of the four diagonals.
    engine::SceneObject* Create(const std::vector<engine::Template>& collection);

    engine::RepeatedFailure noAnimal;  // asked for with every egg
};

}  // namespace Orvo
