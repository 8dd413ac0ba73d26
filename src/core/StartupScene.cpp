/*
 * Registers a builder that creates the start-up scene in code: one canvas with the scene manager
 * and its popup shield, a second canvas drawn above it with the splash and the loading shield, and
 * last the game manager. The helpers return the components they make, and the builder stores their
 * addresses in the manager's fields, so the manager works on the very objects made here. Both
 * shields start inactive.
 */
#include "core/StartupScene.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "core/SceneShield.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvo {

namespace {
using engine::Color;
using engine::SceneObject;
using engine::World;

constexpr int kOverlaySortingOrder = 100;  // over every screen

// Owner() leads from the returned image to its object, which is how BuildShield puts its component
// on the same object.
engine::Image& FullScreenImage(World& w, SceneObject& parent, const char* name, Color color) {
    engine::Image& image = engine::CreatePanel(w, parent, name, color, false);
    image.Owner().GetComponent<engine::RectTransform>()->Stretch();
    image.Owner().GetComponent<engine::RectTransform>()->fullScreen = true;
    return image;
}

// The splash: the game's name on a warm background until the first level is ready.
engine::Image& BuildSplash(World& w, SceneObject& overlay) {
    SceneObject& splash = engine::CreateUiObject(w, overlay, "Splash");
    splash.GetComponent<engine::RectTransform>()->Stretch();
    engine::Image& background = FullScreenImage(w, splash, "SplashImage", {1.f, 0.84f, 0.45f, 1.f});
    engine::Text& title = engine::CreateText(w, splash, "Title", "orvo", 260.f, {0.36f, 0.22f, 0.12f, 1.f});
    title.Owner().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {1000.f, 320.f}, {0.f, 120.f});
    engine::Text& tagline =
        engine::CreateText(w, splash, "Tagline", "hatch them all", 64.f, {0.55f, 0.36f, 0.2f, 1.f});
    tagline.Owner().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {1000.f, 100.f}, {0.f, -80.f});
    // Title and tagline are siblings of this image under the splash object, not its children.
    return background;
}

// Shield can be any component with an image pointer. Its picture starts with alpha 0, so a newly
// made shield shows nothing.
template <typename Shield>
Shield& BuildShield(World& w, SceneObject& parent, const char* name) {
    engine::Image& image = FullScreenImage(w, parent, name, {0.f, 0.f, 0.f, 0.f});
    Shield& shield = image.Owner().AddComponent<Shield>();
    shield.image = &image;
    return shield;
}
}  // namespace

void RegisterStartupScene(World& world) {
    world.RegisterScene(kStartupScene, [](World& w, engine::Scene&) {
        SceneObject& managerObject = w.CreateObject("SceneManager");
        managerObject.AddComponent<engine::Canvas>();
        auto& manager = managerObject.AddComponent<Orvo::SceneManager>();
        auto& popupShield = BuildShield<Orvo::SceneShield>(w, managerObject, "PopupShield");
        manager.popupShield = &popupShield;
        // This switches off the shield's own object and leaves the canvas object that holds it
        // active.
        popupShield.Owner().SetActive(false);

        SceneObject& overlay = w.CreateObject("Overlay");
        overlay.AddComponent<engine::Canvas>().sortingOrder = kOverlaySortingOrder;
        manager.loadingScreen = &BuildSplash(w, overlay);
        auto& loadingShield = BuildShield<Orvo::LoadingShield>(w, overlay, "LoadingShield");
        // White with alpha 0: the ring stays invisible until its alpha is raised.
        engine::Image& icon =
            engine::CreatePanel(w, loadingShield.Owner(), "Icon", {1.f, 1.f, 1.f, 0.f}, false);
        icon.sprite = engine::DefaultSprites::Get().ring;
        icon.Owner().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {160.f, 160.f});
        loadingShield.icon = &icon;
        manager.loadingShield = &loadingShield;
        loadingShield.Owner().SetActive(false);

        // Comes last, when the scene manager's fields above are already filled.
        w.CreateObject("GameManager").AddComponent<Orvo::GameManager>();
    });
}

}  // namespace Orvo
