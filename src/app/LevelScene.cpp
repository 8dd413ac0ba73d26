/*
 * Builds a still world showing one level. Registration stores the settings in a callback, which
 * passes them to Build with the world. Build settles the level data and theme first, and returns
 * before adding anything if there is no level. It then makes the cameras, the level world and the
 * level, and finally aims the view.
 */
#include "app/LevelScene.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Model.h"
#include "gameplay/CameraController.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/AssetManager.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Theme.h"
#include "level/WorldTemplateNames.h"

namespace app {

namespace {
using engine::World;

void Build(World& w, const LevelSceneSettings& settings) {
    engine::Engine& engine = engine::Engine::Current();
    Orvo::AssetManager* catalogue = Orvo::AssetManager::Instance();
    if (!catalogue) return;
    std::optional<Orvo::LevelData> data = settings.level ? settings.level : catalogue->NextLevel(1);
    if (!data) {
        engine::Log::Error("The level scene has no level to show");
        return;
    }
    // A named theme is used as given. An empty one is drawn with the engine's random generator,
    // and stays empty if the catalogue offers none.
    std::string themeName = settings.theme;
    if (themeName.empty()) themeName = catalogue->GetThemeName(data->theme, engine.random).value_or("");

    // The gameplay scene's cameras, held still on the start instead of chasing a leader.
    Orvo::CameraController& view = Orvo::GameplaySceneBuilder::AddCameras(w);
    // A template already registered for the egg is kept.
    if (!w.HasTemplate(Orvo::WorldTemplateName::Egg))
        w.RegisterTemplate(Orvo::WorldTemplateName::Egg, engine::Model::TemplateFor("Models/egg"));

    Orvo::LevelWorld& world = Orvo::LevelWorld::Make(w, engine.assets, themeName);
    Orvo::Level& level = *world.level;
    level.builders.camera = &view;
    world.Wire(level);
    level.Init(*data);
    world.Batch();

    view.Camera()->backgroundColor = world.theme->backgroundColor;
    // The level's y is the world's z: a start at (2, 5) is looked at as (2, 0, 5). Without a start
    // node the view goes to the origin.
    const engine::Vec2 start = level.StartNode() ? level.StartNode()->pos : engine::Vec2(0.f);
    view.LookAt({start.x, 0.f, start.y});
}
}  // namespace

void RegisterLevelScene(World& world, LevelSceneSettings settings) {
    world.RegisterScene(kLevelScene,
                        [settings = std::move(settings)](World& w, engine::Scene&) { Build(w, settings); });
}

}  // namespace app
