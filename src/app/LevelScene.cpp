#include "app/LevelScene.h"

#include "app/LevelViewCamera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ShadowCaster.h"
#include "level/AssetManager.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Theme.h"

namespace app {

namespace {
using engine::SceneObject;
using engine::World;

// The gameplay scene's cameras: a tilted view from behind and above, and the light's view.
LevelViewCamera& AddCameras(World& w) {
    SceneObject& rig = w.CreateObject("CameraController");
    LevelViewCamera& view = rig.AddComponent<LevelViewCamera>();
    SceneObject& eye = w.CreateObject("Camera", &rig);
    eye.SetLocalPosition(view.cameraOffset);
    eye.SetLocalEulerAngles({55.f, 0.f, 0.f});
    view.camera = &eye.AddComponent<engine::Camera>();
    view.camera->fieldOfView = 40.f;
    SceneObject& sun = w.CreateObject("Light", &rig);
    sun.SetLocalEulerAngles({50.f, -30.f, 0.f});
    view.light = &sun.AddComponent<engine::Camera>();
    view.light->orthographic = true;
    view.light->nearClipPlane = 0.5f;
    view.light->farClipPlane = 40.f;
    view.light->depth = -1.f;  // the shadow map is ready before the view draws
    sun.AddComponent<engine::Light>();
    sun.AddComponent<engine::ShadowCaster>();
    return view;
}

void Build(World& w, const LevelSceneSettings& settings) {
    engine::Engine& engine = engine::Engine::Current();
    Orvo::AssetManager catalogue(engine.assets);
    std::optional<Orvo::LevelData> data = settings.level ? settings.level : catalogue.NextLevel(1);
    if (!data) {
        engine::Log::Error("The level scene has no level to show");
        return;
    }
    std::string themeName = settings.theme;
    if (themeName.empty()) themeName = catalogue.GetThemeName(data->theme, engine.random).value_or("");

    LevelViewCamera& view = AddCameras(w);
    if (!w.HasTemplate("Egg")) w.RegisterTemplate("Egg", engine::Model::TemplateFor("Models/egg"));

    Orvo::LevelWorld& world = Orvo::LevelWorld::Make(w, engine.assets, themeName);
    Orvo::Level& level = *world.level;
    level.builders.camera = &view;
    world.Wire(level);
    level.Init(*data);
    world.Batch();

    view.camera->backgroundColor = world.theme->backgroundColor;
    view.LookAt(level.StartNode() ? level.StartNode()->pos : engine::Vec2(0.f));
}
}  // namespace

void RegisterLevelScene(World& world, LevelSceneSettings settings) {
    world.RegisterScene(kLevelScene,
                        [settings = std::move(settings)](World& w, engine::Scene&) { Build(w, settings); });
}

}  // namespace app
