/*
 * Builds the home screen: the start prompt, shop button, star total, daily button and settings,
 * under one stretched root. UIHome on the root receives the parts that change and the clicks,
 * except that the gear toggles SettingsUI, which holds its own slider and buttons. The builders
 * run in drawing order, so the hints with their shade lie under the buttons and the settings come
 * last. Offsets of neighbouring pieces are worked out from each other's sizes, partly as plain
 * numbers, so a changed size has to be carried to the pieces next to it.
 */
#include <tuple>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CoversView.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/Icons.h"
#include "ui/ScreenLayouts.h"
#include "ui/SettingsUI.h"
#include "ui/UIHome.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec2;
using namespace UiLook;

// Clear of the play hud's top row (tuning toggle and progress panel).
constexpr float kItemSize = 124.f;
constexpr float kItemStep = 150.f;  // canvas units between the settings panel's buttons

// Turns an icon button into a switch: the icon it came with becomes the "on" picture and a second
// one is added as "off". The toggle goes on the button's own object, not on its face, so callers
// can get the Button from the returned toggle's owner. Neither picture is hidden here; that is
// left to CustomToggle::Set.
CustomToggle& SwitchButton(engine::World& w, SceneObject& parent, const char* name, const engine::Sprite& on,
                           const engine::Sprite& off, engine::Color color) {
    engine::Button& button = IconButton(w, parent, name, on, color);
    SceneObject& face = button.targetGraphic->Owner();
    SceneObject& onIcon = *face.Find("Icon");
    onIcon.SetName("On");
    engine::Image& offIcon = Icon(w, face, "Off", off, kWhite);
    Rect(offIcon).Stretch();
    // Leaves a fifth of the face free on each side, so the picture takes the middle 60 percent.
    Rect(offIcon).anchorMin = {0.2f, 0.2f};
    Rect(offIcon).anchorMax = {0.8f, 0.8f};
    auto& toggle = button.Owner().AddComponent<CustomToggle>();
    toggle.on = onIcon;
    toggle.off = offIcon.Owner();
    return toggle;
}

// The gear at the top left; the panel of switches slides down from under it.
void BuildSettings(engine::World& w, SceneObject& root, UIHome& home) {
    const Icons& icons = Icons::Get();
    SceneObject& settings = engine::CreateUiObject(w, root, "Settings");
    Rect(settings).Stretch();
    auto& panel = settings.AddComponent<SettingsUI>();

    SceneObject& viewport = engine::CreateUiObject(w, settings, "Viewport");
    // 164 wide and 4 * 150 + 20 = 620 high, room for four buttons. It starts 150 below the gear's
    // top, and the gear is 140 high, so a gap of 10 is left; both are centred 92 units from the
    // left edge.
    Rect(viewport).Place({0.f, 1.f}, {kItemSize + 40.f, 4.f * kItemStep + 20.f},
                         {10.f, -kBelowHud - kItemStep});
    viewport.AddComponent<engine::RectMask>();
    SceneObject& slider = engine::CreateUiObject(w, viewport, "Slider");
    Rect(slider).anchorMin = Rect(slider).anchorMax = {0.5f, 1.f};
    // With the bottom edge as pivot on the viewport's top edge, the slider at offset zero lies
    // wholly above the viewport, where the mask hides it. Moving it down by its height of 620
    // brings it fully into view.
    Rect(slider).pivot = {0.5f, 0.f};
    Rect(slider).sizeDelta = {kItemSize + 40.f, 4.f * kItemStep + 20.f};
    engine::Image& well = engine::CreatePanel(w, slider, "Well", {1.f, 1.f, 1.f, 0.35f});
    well.raycastTarget = false;
    Rect(well).Stretch();
    panel.slider = Rect(slider);

    // Places a button by its index and adds it to the panel's list, so the calls have to go from
    // top to bottom for the list to match the screen. Index 3 starts at 20 + 3 * 150 = 470 and
    // ends at 594, inside the 620 of the slider.
    auto item = [&](engine::Button& button, int index) {
        Place(button, {0.5f, 1.f}, {kItemSize, kItemSize}, {0.f, -20.f - float(index) * kItemStep});
        panel.items.emplace_back(&button);
    };
    CustomToggle& sfx = SwitchButton(w, slider, "sfxToggle", icons.sound, icons.soundOff, kBlue);
    item(*sfx.Owner().GetComponent<engine::Button>(), 0);
    home.clicks.Bind(*sfx.Owner().GetComponent<engine::Button>(), [&home] { home.ToggleSfx(); });
    home.sfxToggle = sfx;
    CustomToggle& vibrate =
        SwitchButton(w, slider, "vibrateToggle", icons.vibration, icons.vibrationOff, kBlue);
    item(*vibrate.Owner().GetComponent<engine::Button>(), 1);
    home.clicks.Bind(*vibrate.Owner().GetComponent<engine::Button>(), [&home] { home.ToogleVibration(); });
    home.vibrateToggle = vibrate;
    engine::Button& rate = IconButton(w, slider, "Rate", icons.star, kPink);
    item(rate, 2);
    home.clicks.Bind(rate, [&home] { home.Rate(); });
    engine::Button& social = IconButton(w, slider, "fbButton", icons.social, kBlue);
    item(social, 3);
    home.clicks.Bind(social, [&home] { home.FB(); });
    home.fbButton = social.Owner();

    engine::Button& gear = IconButton(w, settings, "Toggle", icons.gear, kPurple);
    Place(gear, {0.f, 1.f}, {kItemSize + 16.f, kItemSize + 16.f}, {22.f, -kBelowHud});
    gear.Owner().AddComponent<engine::CoversView>();
    panel.a = gear;
    // The connection is kept by the home screen although the click goes to the settings panel;
    // both live under the same root.
    home.clicks.Bind(gear, [&panel] { panel.Toggle(); });
}

// The shop at the bottom right: the selected character's picture, and a badge when a skin can be bought.
void BuildShop(engine::World& w, SceneObject& root, UIHome& home) {
    const Icons& icons = Icons::Get();
    engine::Button& shop = LabelButton(w, root, "shopButton", "", {}, kOrange);
    Place(shop, {1.f, 0.f}, {230.f, 260.f}, {-40.f, 90.f});
    home.clicks.Bind(shop, [&home] { home.Shop(); });
    home.shopButton = shop.Owner();
    shop.Owner().AddComponent<engine::CoversView>();
    SceneObject& face = shop.targetGraphic->Owner();
    engine::Image& disc = engine::CreatePanel(w, face, "Disc", {1.f, 1.f, 1.f, 0.9f}, false);
    disc.sprite = engine::DefaultSprites::Get().circle;
    disc.raycastTarget = false;
    Place(disc, {0.5f, 1.f}, {170.f, 170.f}, {0.f, -20.f});
    engine::Image& character = Icon(w, disc.Owner(), "character", icons.hen, kOrange);
    Rect(character).Stretch(22.f);
    home.character = character;
    // The label is found by the name LabelButton gives it and dereferenced unchecked. It is then
    // cut down to a strip 90 high along the bottom of the face, to make room for the character's
    // disc above.
    engine::Text& label = *face.Find("Label")->GetComponent<engine::Text>();
    label.SetText("SHOP");
    label.fontSize = 56.f;
    Rect(label).anchorMax = {1.f, 0.f};
    Rect(label).pivot = {0.5f, 0.f};
    Rect(label).sizeDelta = {0.f, 90.f};
    Rect(label).SetAnchoredPosition({0.f, 6.f});

    // Hangs on the button's object rather than on its face, and stands out 20 units beyond the top
    // right corner.
    engine::Image& dot = engine::CreatePanel(w, shop.Owner(), "newDot", kPink, false);
    dot.sprite = engine::DefaultSprites::Get().circle;
    dot.raycastTarget = false;
    Place(dot, {1.f, 1.f}, {80.f, 80.f}, {20.f, 20.f});
    Rect(Label(w, dot.Owner(), "Mark", "!", 60.f, kWhite)).Stretch();
    home.newDot = dot.Owner();
}

// White marks over the level keep a dark copy a little below them, so they read on every theme.
constexpr engine::Color kLift{0.05f, 0.03f, 0.12f, 0.45f};
constexpr Vec2 kLiftOffset{0.f, -6.f};

// An empty holder at the bottom centre of the screen. The dark and the white copy go in as its
// children, so one tween on the holder moves both and keeps their distance.
SceneObject& Lifted(engine::World& w, SceneObject& root, const char* name, Vec2 size, Vec2 at) {
    SceneObject& o = engine::CreateUiObject(w, root, name);
    Place(Rect(o), {0.5f, 0.f}, size, at);
    return o;
}

// The stars won so far, under the coin counter in the top right corner.
void BuildStarTotal(engine::World& w, SceneObject& root, UIHome& home) {
    engine::Image& panel = engine::CreatePanel(w, root, "StarTotal", {0.1f, 0.07f, 0.2f, 0.45f});
    panel.raycastTarget = false;
    // Lines up with the coin counter: the same width of 320 and margin of 24, and a top that
    // leaves out the counter's height of 124 and a gap of 16.
    Place(panel, {1.f, 1.f}, {320.f, 100.f}, {-24.f, -kBelowHud - 124.f - 16.f});
    panel.Owner().AddComponent<engine::CoversView>().untilPlay = true;  // goes with the home screen
    engine::Image& star = Icon(w, panel.Owner(), "Star", Icons::Get().star, kGold);
    Place(star, {0.f, 0.5f}, {88.f, 88.f}, {18.f, 0.f});
    engine::Text& total =
        Label(w, panel.Owner(), "starTotal", "0", 64.f, kWhite, engine::TextAnchor::MiddleRight);
    Place(total, {1.f, 0.5f}, {190.f, 100.f}, {-30.f, 0.f});
    home.starTotal = total;
}

// The level of the day at the top right, under the stars won and across from the settings, with
// the streak under its name.
constexpr float kBelowStars = kBelowHud + 124.f + 16.f + 100.f + 16.f;  // canvas units from the top

void BuildDaily(engine::World& w, SceneObject& root, UIHome& home) {
    engine::Button& daily = LabelButton(w, root, "dailyButton", "DAILY", {}, kGold);
    Place(daily, {1.f, 1.f}, {300.f, 150.f}, {-22.f, -kBelowStars});
    daily.Owner().AddComponent<engine::CoversView>().untilPlay = true;  // goes with the home screen
    home.clicks.Bind(daily, [&home] { home.Daily(); });
    home.dailyButton = daily.Owner();
    SceneObject& face = daily.targetGraphic->Owner();
    engine::Text& label = *face.Find("Label")->GetComponent<engine::Text>();
    label.fontSize = 56.f;
    // The name keeps the upper 60 percent of the face and the streak gets the lower 40, so the two
    // anchors at 0.4 have to change together.
    Rect(label).anchorMin = {0.f, 0.4f};
    home.dailyLabel = label;
    engine::Text& streak = Label(w, face, "streakText", "", 34.f, kWhite);
    Rect(streak).anchorMin = {0.f, 0.f};
    Rect(streak).anchorMax = {1.f, 0.4f};
    Rect(streak).SetAnchoredPosition({0.f, 8.f});
    home.streakText = streak;
}

// What a new player needs: where to touch, and what the game is about.
void BuildHints(engine::World& w, SceneObject& root, UIHome& home) {
    engine::Image& shade = engine::CreatePanel(w, root, "BottomShade", {0.06f, 0.04f, 0.14f, 0.72f}, false);
    shade.sprite = Icons::Get().fade;
    shade.raycastTarget = false;
    // Anchored to both bottom corners with a width delta of zero, the shade spans any canvas width
    // and reaches 900 units up, behind the prompt, the hand and the instruction.
    Rect(shade).anchorMin = {0.f, 0.f};
    Rect(shade).anchorMax = {1.f, 0.f};
    Rect(shade).pivot = {0.5f, 0.f};
    Rect(shade).sizeDelta = {0.f, 900.f};

    SceneObject& play = Lifted(w, root, "TapToPlay", {1000.f, 110.f}, {0.f, 400.f});
    play.AddComponent<engine::CoversView>().untilPlay = true;  // with the hand and the instruction below it
    // The dark copy is made first so that the white one is drawn over it. The first entry has to
    // spell out std::tuple, as the type of the list is deduced from it and the second takes it
    // over.
    for (const auto& [name, color, offset] :
         {std::tuple{"Lift", kLift, kLiftOffset}, {"Text", kWhite, Vec2(0.f)}}) {
        engine::Text& text = Label(w, play, name, "TOUCH TO PLAY", 76.f, color);
        Rect(text).Stretch();
        Rect(text).SetAnchoredPosition(offset);
    }
    // Grows to 1.08 in 0.7 seconds and back in another 0.7, without end.
    engine::TweenScale(play, 1.08f, 0.7f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);

    SceneObject& hand = Lifted(w, root, "tutorial", {140.f, 140.f}, {0.f, 230.f});
    for (const auto& [name, color, offset] :
         {std::tuple{"Lift", kLift, kLiftOffset}, {"Hand", kWhite, Vec2(0.f)}}) {
        engine::Image& image = Icon(w, hand, name, Icons::Get().hand, color);
        Rect(image).Stretch();
        Rect(image).SetAnchoredPosition(offset);
    }
    // The target is taken from where the hand stands now, so the hand has to be placed before
    // this: it swings between that spot and 50 units above it.
    engine::TweenLocalPosition(hand, hand.LocalPosition() + engine::Vec3(0.f, 50.f, 0.f), 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    home.tutorial = hand;

    engine::Text& instruction = Label(
        w, root, "instruction", "Swipe at a crossing to pick the road.\nHatch every egg, miss your tail!",
        44.f, {1.f, 0.95f, 0.85f, 1.f});
    instruction.lineSpacing = 1.15f;
    // The lowest of three stacked pieces: this one fills 60 to 210 from the bottom, the resting
    // hand 230 to 370, and the prompt starts at 400.
    Place(instruction, {0.5f, 0.f}, {1040.f, 150.f}, {0.f, 60.f});
    home.instruction = instruction;
}
}  // namespace

void BuildHome(engine::World& w) {
    SceneObject& root = w.CreateObject("Home");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& home = root.AddComponent<UIHome>();
    // On the root, so one alpha value can fade everything the builders below add.
    home.canvasGroup = root.AddComponent<engine::CanvasGroup>();
    BuildHints(w, root, home);
    BuildShop(w, root, home);
    BuildStarTotal(w, root, home);
    BuildDaily(w, root, home);
    BuildSettings(w, root, home);
}

}  // namespace Orvo
