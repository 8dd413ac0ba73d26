#include "gameplay/GameplaySceneBuilder.h"

#include "gameplay/BlackOverlay.h"
#include "gameplay/CameraController.h"
#include "gameplay/CameraLens.h"
#include "gameplay/Character.h"
#include "gameplay/Effect.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/LevelProgressUI.h"
#include "gameplay/PlaceholderTemplates.h"
#include "gameplay/ShadowCaster.h"
#include "gameplay/Swiper.h"
#include "level/Level.h"
#include "level/Map.h"
#include "level/River.h"

namespace Orvo {

namespace {
using engine::SceneObject;

// The arrows lie flat at the node, each pointing its way (left, right, up, down).
constexpr float kArrowYaw[4] = {0.f, 180.f, 90.f, -90.f};

SceneObject* Clone(engine::World& w, const char* name, SceneObject& parent, bool active = true) {
    SceneObject* o = w.Instantiate(w.FindTemplate(name), &parent);
    if (o) o->SetActive(active);
    return o;
}
}  // namespace

void GameplaySceneBuilder::Register(engine::World& world, std::optional<LevelData> wipLevel) {
    PlaceholderTemplates::Register(world);
    world.RegisterScene(NAME,
                        [wip = std::move(wipLevel)](engine::World& w, engine::Scene&) { Build(w, wip); });
}

void GameplaySceneBuilder::Build(engine::World& w, const std::optional<LevelData>& wipLevel) {
    SceneObject& root = w.CreateObject(NAME);
    GameplayScene& screen = root.AddComponent<GameplayScene>();

    // Read first by the character on the first frame, so it gets its Start before the controller.
    Swiper& swiper = w.CreateObject("Swiper", &root).AddComponent<Swiper>();

    // Cameras: a tilted view from behind and above, and the light's view for shadows.
    SceneObject& rig = w.CreateObject("CameraController", &root);
    SceneObject& view = w.CreateObject("Camera", &rig);
    view.SetLocalPosition({0.f, 12.f, -8.4f});
    view.SetLocalEulerAngles({55.f, 0.f, 0.f});
    view.AddComponent<CameraLens>();
    SceneObject& light = w.CreateObject("Light", &rig);
    light.SetLocalEulerAngles({50.f, -30.f, 0.f});
    light.AddComponent<CameraLens>().orthographic = true;
    light.AddComponent<ShadowCaster>();
    CameraController& camera = rig.AddComponent<CameraController>();
    camera.camera = &view;
    camera.light = &light;

    Map& map = w.CreateObject("Map", &root).AddComponent<Map>();
    map.FindTemplates(w);
    River& river = w.CreateObject("River", &root).AddComponent<River>();
    river.straightTemplate = w.FindTemplate("River");
    river.cornerTemplate = w.FindTemplate("RiverCorner");
    Level& level = w.CreateObject("Level", &root).AddComponent<Level>();
    level.builders = {.map = &map, .river = &river, .camera = &camera};

    SceneObject& characterObject = w.CreateObject("Character", &root);
    Character& character = characterObject.AddComponent<Character>();
    character.swiper = &swiper;
    character.runFx = w.FindTemplate("RunFx");
    character.hitFx = Clone(w, "HitFx", root, false);
    character.stunFx = Clone(w, "StunFx", root, false);
    character.smokeFx = Clone(w, "SmokeFx", root, false);
    SceneObject& arrows = w.CreateObject("Arrows", &root);
    for (size_t i = 0; i < character.arrows.size(); ++i) {
        character.arrows[i] = Clone(w, "Arrow", arrows, false);
        if (character.arrows[i]) character.arrows[i]->SetLocalEulerAngles({0.f, kArrowYaw[i], 0.f});
    }
    character.blackOverlay = &w.CreateObject("BlackOverlay", &root).AddComponent<BlackOverlay>();

    LevelProgressUI& progress = w.CreateObject("LevelProgress", &root).AddComponent<LevelProgressUI>();

    Gameplay& gameplay = w.CreateObject("Controller", &root).AddComponent<Gameplay>();
    gameplay.cameraController = &camera;
    gameplay.character = &character;
    gameplay.levelProgressUI = &progress;
    gameplay.level = &level;
    gameplay.map = &map;
    gameplay.wipLevel = wipLevel;
    gameplay.winEffect = Clone(w, "WinFx", root, false);
    gameplay.coinTemplate = w.FindTemplate("Coin");
    gameplay.breakTemplate = w.FindTemplate("EggBreak");
    screen.gameplay = &gameplay;
}

}  // namespace Orvo
