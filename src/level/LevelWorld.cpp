/*
 * Sets up the objects a level is drawn with and connects them to it. Make creates them under one
 * World object but does not connect them. Wire, called directly or through SelectTheme, fills the
 * level's builders and must come before Level::Init, which calls back into MakeField and
 * PaintGround through them. Batch belongs after Init, once the road, river and fields exist.
 */
#include "level/LevelWorld.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/StaticBatching.h"
#include "level/AssetManager.h"
#include "level/Field.h"
#include "level/FieldData.h"
#include "level/Level.h"
#include "level/Map.h"
#include "level/River.h"
#include "level/Theme.h"
#include "level/WorldTemplateNames.h"

namespace Orvo {

namespace {
// Everything below `root` but the path objects, which hold the eggs.
void MarkStatic(engine::SceneObject& root) {
    // Leaves out the whole subtree, by exact name: path objects called anything else would have
    // their eggs marked static.
    if (root.Name() == "path") return;
    for (auto* r : root.GetComponents<engine::MeshRenderer>()) r->isStatic = true;
    for (size_t i = 0; i < root.ChildCount(); ++i) MarkStatic(root.GetChild(i));
}
// Fields, the road's slab and its surface (0.04 up) lie this low: what shadow they cast falls under
// themselves or under the curbs' longer one (curbs, bridges and props rise above and keep theirs).
constexpr float kFlatOnGround = 0.045f;
}  // namespace

LevelWorld& LevelWorld::Make(engine::World& w, engine::AssetLoader& assets, const std::string& themeName,
                             engine::SceneObject* parent) {
    engine::SceneObject& root = w.CreateObject("World", parent);
    LevelWorld& world = root.AddComponent<LevelWorld>();
    world.theme = &Theme::Load(w, assets, themeName, &root);
    world.map = &w.CreateObject("Map", &root).AddComponent<Map>();
    world.map->FindTemplates(w);
    world.river = &w.CreateObject("River", &root).AddComponent<River>();
    // Far beyond any level, its top just below the fields so the two never fight.
    auto mesh = std::make_shared<engine::Mesh>("Ground");
    // Centred at -0.06 and 0.1 high, so the top lies at -0.06 + 0.05 = -0.01.
    engine::MeshBuilder(*mesh).Box({0.f, -0.06f, 0.f}, {200.f, 0.1f, 200.f});
    world.ground = &w.CreateObject("Ground", &root).AddComponent<engine::MeshRenderer>();
    world.ground->mesh = mesh;
    world.ground->castShadows = false;
    world.ground->SetSharedMaterial(std::make_shared<engine::Material>("Ground"));
    world.fieldTemplate = w.FindTemplate(WorldTemplateName::Field);
    world.level = &w.CreateObject("Level", &root).AddComponent<Level>();
    return world;
}

void LevelWorld::Wire(Level& level) {
    levelObject_ = level.Owner();
    if (!theme) {
        // Members left out of the braces fall back to their defaults, so the camera the caller set
        // is carried over by hand. Fields and ground stay out because MakeField and PaintGround
        // dereference theme.
        level.builders = {.map = map, .camera = level.builders.camera};
        return;
    }
    theme->level = level.Owner();
    if (map) map->SetTheme(theme);
    if (river) {
        river->straightTemplate = theme->river;
        river->cornerTemplate = theme->riverCorner;
    }
    // Without its pieces (already reported) the river is left out rather than failed piece by piece.
    const bool riverPieces = theme->river && theme->riverCorner;
    // Level::Init skips a builder that is null, so a missing template costs only its own part of
    // the world.
    level.builders = {.map = map,
                      .river = riverPieces ? river : nullptr,
                      .fields = fieldTemplate ? this : nullptr,
                      .decorations = theme,
                      .camera = level.builders.camera,
                      .ground = ground ? this : nullptr};
}

void LevelWorld::SelectTheme(int32_t themeNumber) {
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue) return;
    engine::Engine& e = engine::Engine::Current();
    // Wire below has to follow, as it replaces the pointers to the old theme in the builders, the
    // map and the river. Without a catalogue the method has already returned and the current theme
    // stays.
    if (theme) e.world.Destroy(theme->Owner());
    theme = &catalogue->GetTheme(themeNumber, e.random, e.world, &Owner());
    if (level) Wire(*level);
}

engine::Color LevelWorld::BackgroundColor() const {
    return theme ? theme->backgroundColor : engine::Color{0.55f, 0.78f, 0.52f, 1.f};
}

void LevelWorld::MakeField(const FieldData& data) {
    // Placed under the level object, where Batch finds the field and marks it static.
    engine::SceneObject* clone = GetWorld().Instantiate(fieldTemplate, levelObject_.Get());
    Field* field = clone ? clone->GetComponent<Field>() : nullptr;
    if (!field) {
        engine::Log::Error("The field template " + fieldTemplate.name + " has no Field");
        return;
    }
    field->Make(data.points, data.radius, *theme);
}

void LevelWorld::PaintGround() {
    // Works on a copy, so that another renderer sharing the material keeps its colour.
    auto material = ground->SharedMaterial() ? std::make_shared<engine::Material>(*ground->SharedMaterial())
                                             : std::make_shared<engine::Material>("Ground");
    material->color = theme->backgroundColor;
    ground->SetSharedMaterial(material);
}

// Objects made after this call are not marked static. The ground is marked by itself because it
// lies outside the three trees walked here.
size_t LevelWorld::Batch() {
    if (map) MarkStatic(map->Owner());
    if (river) MarkStatic(river->Owner());
    if (engine::SceneObject* level = levelObject_.Get()) MarkStatic(*level);
    if (ground) ground->isStatic = true;
    return engine::StaticBatching::Combine(Owner(), kFlatOnGround);
}

}  // namespace Orvo
