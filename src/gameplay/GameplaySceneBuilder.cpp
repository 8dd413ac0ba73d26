#include "gameplay/GameplaySceneBuilder.h"

#include "data/TuningPanelBuilder.h"
#include "data/UITuning.h"
#include "engine/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShadowCaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/CameraController.h"
#include "gameplay/CelebrationKey.h"
#include "gameplay/Character.h"
#include "gameplay/CharacterPresentation.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/LevelProgressPanelBuilder.h"
#include "gameplay/PlayServices.h"
#include "gameplay/Swiper.h"
#include "gameplay/TemplateNames.h"
#include "level/Level.h"
#include "level/LevelWorld.h"

namespace Orvo {

namespace {
using engine::SceneObject;

// The arrows lie flat at the node, each pointing its way (left, right, up, down).
constexpr float kArrowYaw[4] = {0.f, 180.f, 90.f, -90.f};

// Translucent, so the player can read the roads and arrows before choosing the first swipe.
const engine::Color kOverlayDim{0.f, 0.f, 0.f, 0.35f};

SceneObject* Clone(engine::World& w, const char* name, SceneObject& parent, bool active = true) {
    SceneObject* o = w.Instantiate(w.FindTemplate(name), &parent);
    if (o) o->SetActive(active);
    return o;
}

// Keeps the Editor button connected to the screen it edits for as long as the button lives.
class EditorButton : public engine::Component {
public:
    engine::Weak<GameplayScene> screen;
    engine::Connection click;
};

void AddEditorButton(engine::World& w, UITuning& tuning, GameplayScene& screen) {
    SceneObject* card = tuning.TunningPanel ? tuning.TunningPanel->Find("Card") : nullptr;
    if (!card) return;
    engine::Button& button = engine::CreateButton(w, *card, "Editor", {0.95f, 0.6f, 0.25f, 1.f});
    button.Owner().GetComponent<engine::RectTransform>()->Place({1.f, 1.f}, {240.f, 90.f}, {-40.f, -24.f});
    button.Owner().GetComponentInChildren<engine::Text>()->fontSize = 44.f;
    auto& keeper = button.Owner().AddComponent<EditorButton>();
    keeper.screen = screen;
    keeper.click = button.onClick.Connect([&keeper] {
        if (GameplayScene* s = keeper.screen.Get()) s->Edit();
    });
}

// Under the rest of the hud, which stays readable over it; it takes no touches, so a swipe may
// start anywhere.
engine::Image& AddBlackOverlay(engine::World& w, SceneObject& hud) {
    engine::Image& dim = engine::CreatePanel(w, hud, "BlackOverlay", kOverlayDim, false);
    dim.raycastTarget = false;
    dim.Owner().GetComponent<engine::RectTransform>()->Stretch();
    dim.Owner().GetComponent<engine::RectTransform>()->fullScreen = true;
    return dim;
}
}  // namespace

void GameplaySceneBuilder::Register(engine::World& world, std::optional<LevelData> wipLevel,
                                    PlayServices services, std::string wipLevelName) {
    GameplayTemplates::Register(world);
    world.RegisterScene(
        NAME, [wip = std::move(wipLevel), services = std::move(services), name = std::move(wipLevelName)](
                  engine::World& w, engine::Scene&) { Build(w, wip, services, name); });
}

CameraController& GameplaySceneBuilder::AddCameras(engine::World& w, SceneObject* parent) {
    SceneObject& rig = w.CreateObject("CameraController", parent);
    SceneObject& view = w.CreateObject("Camera", &rig);
    const ViewLens lens;
    view.SetLocalPosition(ViewBack(lens) * 15.f);  // until a level sizes the view
    view.SetLocalEulerAngles({lens.pitch, 0.f, 0.f});
    auto& eye = view.AddComponent<engine::Camera>();
    eye.fieldOfView = lens.fieldOfView;
    SceneObject& light = w.CreateObject("Light", &rig);
    light.SetLocalEulerAngles({50.f, -30.f, 0.f});
    auto& sun = light.AddComponent<engine::Camera>();
    sun.orthographic = true;
    // Tight planes keep the 16-bit depth fine enough for the shadow bias.
    sun.nearClipPlane = 0.5f;
    sun.farClipPlane = 40.f;
    sun.depth = -1.f;  // the shadow map is ready before the view draws
    light.AddComponent<engine::Light>();
    light.AddComponent<engine::ShadowCaster>();
    CameraController& camera = rig.AddComponent<CameraController>();
    camera.camera = &eye;
    camera.light = &sun;
    camera.cameraOffset = view.LocalPosition();
    return camera;
}

void GameplaySceneBuilder::Build(engine::World& w, const std::optional<LevelData>& wipLevel,
                                 const PlayServices& services, const std::string& wipLevelName) {
    SceneObject& root = w.CreateObject(NAME);
    GameplayScene& screen = root.AddComponent<GameplayScene>();

    Swiper& swiper = w.CreateObject("Swiper", &root).AddComponent<Swiper>();

    CameraController& camera = AddCameras(w, &root);

    // The theme is chosen with the level; until then the world wears the plain one.
    LevelWorld& world = LevelWorld::Make(w, engine::Engine::Current().assets, "", &root);
    Level& level = *world.level;
    level.builders.camera = &camera;
    world.Wire(level);

    SceneObject& characterObject = w.CreateObject("Character", &root);
    Character& character = characterObject.AddComponent<Character>();
    characterObject.AddComponent<CelebrationKey>();  // the tuning panel's debugging key
    CharacterPresentation& look = characterObject.AddComponent<CharacterPresentation>();
    character.swiper = &swiper;
    character.presentation = &look;
    if (SceneObject* dust = Clone(w, TemplateName::RunFx, root)) {
        look.runDust = dust->GetComponent<engine::ParticleSystem>();
        // Room for the dust of a tail of thousands.
        if (look.runDust) look.runDust->maxParticles = 1 << 16;
    }
    look.hitFx = Clone(w, TemplateName::HitFx, root, false);
    look.stunFx = Clone(w, TemplateName::StunFx, root, false);
    look.smokeFx = Clone(w, TemplateName::SmokeFx, root, false);
    SceneObject& arrows = w.CreateObject("Arrows", &root);
    for (size_t i = 0; i < look.arrows.size(); ++i) {
        look.arrows[i] = Clone(w, TemplateName::Arrow, arrows, false);
        if (look.arrows[i]) look.arrows[i]->SetLocalEulerAngles({0.f, kArrowYaw[i], 0.f});
    }

    SceneObject& hud = w.CreateObject("Hud", &root);
    hud.AddComponent<engine::RectTransform>().Stretch();  // spans the screen also under another canvas
    hud.AddComponent<engine::Canvas>();
    look.blackOverlay = &AddBlackOverlay(w, hud);
    LevelProgressUI& progress = BuildLevelProgressPanel(w, hud);
    // The developer's tuning panel, behind a small toggle in the corner, over the rest; its
    // Editor button opens the level editor on this level.
    AddEditorButton(w, BuildTuningPanel(w, hud), screen);

    Gameplay& gameplay = w.CreateObject("Controller", &root).AddComponent<Gameplay>();
    gameplay.cameraController = &camera;
    gameplay.character = &character;
    gameplay.levelProgressUI = &progress;
    gameplay.level = &level;
    gameplay.map = world.map;
    gameplay.world = &world;
    gameplay.wipLevel = wipLevel;
    if (wipLevel) gameplay.levelName = wipLevelName;
    gameplay.services = services;
    gameplay.characterEnded = character.ended.Connect([&gameplay](Character::Ending ending) {
        ending == Character::Ending::Win ? gameplay.Win() : gameplay.Lose();
    });
    // Just below the view's lower edge, bursting up the screen: the celebration fills the screen
    // wherever the level ends.
    gameplay.winEffect = Clone(w, TemplateName::WinFx, camera.Camera()->Owner(), false);
    if (gameplay.winEffect) {
        gameplay.winEffect->SetLocalPosition({0.f, -3.f, 8.f});
    }
    gameplay.coinTemplate = w.FindTemplate(TemplateName::Coin);
    gameplay.breakTemplate = w.FindTemplate(TemplateName::EggBreak);
    screen.gameplay = &gameplay;
}

}  // namespace Orvo
