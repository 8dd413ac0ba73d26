/*
 * Builds the overlay with the coin counter, the hint button and the frame-rate readout under one
 * stretched root. UIGlobal on that root is given the counter's panel, coin and two texts, so it
 * can move and fill them later, while BuildHintButton adds the hint part under the same root. FPS
 * gets only the text it writes.
 */
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CoversView.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/FPS.h"
#include "ui/Icons.h"
#include "ui/ScreenLayouts.h"
#include "ui/UIGlobal.h"
#include "ui/UIHint.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using namespace UiLook;
}  // namespace

void BuildGlobal(engine::World& w) {
    SceneObject& root = w.CreateObject("GlobalUI");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& overlay = root.AddComponent<UIGlobal>();

    // The panel slides out of this window upwards, so it is gone when hidden.
    SceneObject& window = engine::CreateUiObject(w, root, "CoinWindow");
    Place(Rect(window), {1.f, 1.f}, {320.f, 124.f}, {-24.f, -kBelowHud});
    window.AddComponent<engine::RectMask>();
    // The area marked as covered is the window, which stays in place, not the panel that slides.
    window.AddComponent<engine::CoversView>();
    engine::Image& panel = engine::CreatePanel(w, window, "coinTransform", {0.1f, 0.07f, 0.2f, 0.45f});
    panel.raycastTarget = false;
    Rect(panel).Stretch();
    overlay.coinTransform = Rect(panel);
    engine::Image& coin = Icon(w, panel.Owner(), "coinImage", Icons::Get().coin, kGold);
    Place(coin, {0.f, 0.5f}, {96.f, 96.f}, {14.f, 0.f});
    overlay.coinImage = Rect(coin);
    engine::Text& shadow = Label(w, panel.Owner(), "coinTextShadow", "0", 70.f, {0.f, 0.f, 0.f, 0.35f},
                                 engine::TextAnchor::MiddleRight);
    // Made before the white text so it lies underneath, 4 units right of it and 5 below. Both
    // boxes have the same size and alignment, so the two texts need the same string to line up.
    Place(shadow, {1.f, 0.5f}, {190.f, 100.f}, {-26.f, -5.f});
    overlay.coinTextShadow = shadow;
    engine::Text& text =
        Label(w, panel.Owner(), "coinText", "0", 70.f, kWhite, engine::TextAnchor::MiddleRight);
    Place(text, {1.f, 0.5f}, {190.f, 100.f}, {-30.f, 0.f});
    overlay.coinText = text;

    BuildHintButton(w, root);

    engine::Text& fps =
        Label(w, root, "fpsText", "", 32.f, {1.f, 1.f, 1.f, 0.45f}, engine::TextAnchor::LowerLeft);
    Place(fps, {0.f, 0.f}, {200.f, 50.f}, {16.f, 10.f});
    // On the overlay's root, so it goes on measuring while the readout is hidden.
    root.AddComponent<FPS>().fpsText = fps;
}

}  // namespace Orvo
