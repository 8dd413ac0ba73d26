/*
 * Builds the revive screen's object tree: a dimmed full-screen panel, then a top, a middle and a
 * bottom band under one root. BuildRevive adds the UIRevive component before the bands, because
 * the three builders store the parts they make in its fields and bind the buttons to its Revive
 * and Close.
 */
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Icons.h"
#include "ui/ScreenLayouts.h"
#include "ui/UIRevive.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec2;
using namespace UiLook;

constexpr float kBelowCoins = 390.f;  // canvas units from the top, clear of the coin counter

// The position is measured from the anchor with y up, so a band hung from the top takes a negative
// y and one standing on the bottom a positive one.
SceneObject& Band(engine::World& w, SceneObject& root, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
    SceneObject& band = engine::CreateUiObject(w, root, name);
    Place(Rect(band), anchor, size, at);
    return band;
}

void BuildTop(engine::World& w, SceneObject& root, UIRevive& screen) {
    SceneObject& top = Band(w, root, "top", {0.5f, 1.f}, {1000.f, 310.f}, {0.f, -kBelowCoins});
    Place(Label(w, top, "Title", "OUCH!", 100.f, kWhite), {0.5f, 1.f}, {1000.f, 120.f});
    engine::Text& percent = Label(w, top, "percentText", "0%", 120.f, kGold);
    Place(percent, {0.5f, 1.f}, {1000.f, 140.f}, {0.f, -115.f});
    screen.percentText = percent;
    Place(Label(w, top, "Done", "of the level done", 46.f, {1.f, 0.95f, 0.85f, 1.f}), {0.5f, 1.f},
          {1000.f, 60.f}, {0.f, -245.f});
    screen.top = top;
}

void BuildMid(engine::World& w, SceneObject& root, UIRevive& screen) {
    SceneObject& mid = Band(w, root, "mid", {0.5f, 0.5f}, {820.f, 700.f}, {0.f, -130.f});
    engine::Image& card = Card(w, mid, "Card", kCard);
    // The card takes its size from the band, so changing the band's 820 by 700 resizes the card.
    Rect(card).Stretch();
    SceneObject& c = card.Owner();
    Place(Label(w, c, "Question", "KEEP GOING?", 72.f, kInk), {0.5f, 1.f}, {760.f, 110.f}, {0.f, -50.f});

    SceneObject& countdown = engine::CreateUiObject(w, c, "countdown");
    Place(Rect(countdown), {0.5f, 1.f}, {280.f, 280.f});
    // Pivot and position are set after Place so that they stand over what it left. With the pivot
    // in the middle, the position is that of the middle: 315 below the card's top with half of 280
    // on either side, so the countdown spans 175 to 455.
    Rect(countdown).pivot = {0.5f, 0.5f};
    Rect(countdown).SetAnchoredPosition({0.f, -315.f});
    engine::Image& track = engine::CreatePanel(w, countdown, "Track", kWell, false);
    track.sprite = engine::DefaultSprites::Get().circle;
    track.raycastTarget = false;
    Rect(track).Stretch();
    engine::Image& ring = engine::CreatePanel(w, countdown, "fill", kGreen, false);
    ring.sprite = engine::DefaultSprites::Get().ring;
    // A filled image draws just the swept part of its ring, so the track made before it shows
    // where the ring is missing.
    ring.type = engine::ImageType::Filled;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.raycastTarget = false;
    Rect(ring).Stretch();
    screen.fill = ring;
    engine::Text& count = Label(w, countdown, "countText", "5", 150.f, kInk);
    Rect(count).Stretch();
    screen.countText = count;
    screen.countdown = countdown;

    engine::Button& revive = LabelButton(w, c, "Revive", "REVIVE", Icons::Get().video, kGreen);
    Place(revive, {0.5f, 0.f}, {580.f, 170.f}, {0.f, 50.f});
    // The handler holds a reference to the component, so it must not run after the component is
    // gone.
    screen.clicks.Bind(revive, [&screen] { screen.Revive(); });
    screen.mid = mid;
}

void BuildBottom(engine::World& w, SceneObject& root, UIRevive& screen) {
    SceneObject& bot = Band(w, root, "bot", {0.5f, 0.f}, {1000.f, 330.f}, {0.f, 90.f});
    engine::Button& giveUp = LabelButton(w, bot, "Close", "NO, THANKS", {}, {0.55f, 0.5f, 0.66f, 1.f});
    Place(giveUp, {0.5f, 1.f}, {480.f, 130.f});
    // Relies on LabelButton naming its text child "Label"; a new name there has to be followed
    // here.
    giveUp.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>()->fontSize = 54.f;
    screen.clicks.Bind(giveUp, [&screen] { screen.Close(); });
    engine::Text& restart = Label(w, bot, "tapToRestart", "Here we go again...", 56.f, kWhite);
    Place(restart, {0.5f, 0.f}, {1000.f, 100.f});
    screen.tapToRestart = restart.Owner();
    screen.bot = bot;
}
}  // namespace

void BuildRevive(engine::World& w) {
    SceneObject& root = w.CreateObject("Revive");
    root.AddComponent<engine::RectTransform>().Stretch();
    // Held by reference, since filling a copy would leave the component in the scene without its
    // parts.
    auto& screen = root.AddComponent<UIRevive>();
    Rect(engine::CreatePanel(w, root, "Dim", kDim, false)).fullScreen = true;
    BuildTop(w, root, screen);
    BuildMid(w, root, screen);
    BuildBottom(w, root, screen);
}

}  // namespace Orvo
