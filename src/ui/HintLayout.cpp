#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CoversView.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Icons.h"
#include "ui/UIHint.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec2;
using namespace UiLook;

// Canvas units: the button in the bottom left corner, the offer above it.
constexpr Vec2 kButtonSize{330.f, 150.f};
constexpr Vec2 kButtonAt{40.f, 60.f};
constexpr Vec2 kBadgeSize{130.f, 76.f};
constexpr Vec2 kPanelSize{960.f, 420.f};

// The cost in the button's corner: coins and their number, or a video when they do not reach.
void BuildBadge(engine::World& w, SceneObject& button, UIHint& hint) {
    engine::Image& badge = engine::CreatePanel(w, button, "Badge", kWhite);
    badge.raycastTarget = false;
    Place(badge, {1.f, 1.f}, kBadgeSize, {30.f, 30.f});
    engine::Image& coin = Icon(w, badge.Owner(), "Coin", Icons::Get().coin, kGold);
    Place(coin, {0.f, 0.5f}, {56.f, 56.f}, {8.f, 0.f});
    engine::Text& cost = Label(w, badge.Owner(), "Cost", "30", 48.f, kInk, engine::TextAnchor::MiddleRight);
    Place(cost, {1.f, 0.5f}, {70.f, 70.f}, {-10.f, 0.f});
    engine::Image& video = Icon(w, badge.Owner(), "Video", Icons::Get().video, kPurple);
    Place(video, {0.5f, 0.5f}, {64.f, 64.f});
    hint.costText = cost;
    hint.costCoin = coin.Owner();
    hint.costVideo = video.Owner();
}

void BuildNoWin(engine::World& w, SceneObject& overlay, UIHint& hint) {
    engine::Image& card = Card(w, overlay, "hintNoWin", kCard);
    Place(card, {0.5f, 0.f}, kPanelSize, {0.f, kButtonAt.y});
    SceneObject& c = card.Owner();
    Place(Label(w, c, "Title", "NO WIN IS LEFT FROM HERE", 54.f, kInk), {0.5f, 1.f}, {900.f, 90.f},
          {0.f, -40.f});
    Place(Label(w, c, "Subtitle", "Start again with no tail, or restart the level.", 40.f, kSoftInk),
          {0.5f, 1.f}, {900.f, 70.f}, {0.f, -125.f});
    engine::Button& revive = LabelButton(w, c, "hintReviveButton", "REVIVE", Icons::Get().video, kGreen);
    Place(revive, {0.5f, 0.f}, {400.f, 150.f}, {-215.f, 50.f});
    hint.clicks.Bind(revive, [&hint] { hint.Revive(); });
    engine::Button& restart = LabelButton(w, c, "hintRestartButton", "RESTART", Icons::Get().replay, kOrange);
    Place(restart, {0.5f, 0.f}, {400.f, 150.f}, {215.f, 50.f});
    hint.clicks.Bind(restart, [&hint] { hint.Restart(); });
    hint.noWinPanel = c;
    c.SetActive(false);
}
}  // namespace

void BuildHintButton(engine::World& w, SceneObject& overlay) {
    SceneObject& root = engine::CreateUiObject(w, overlay, "Hint");
    Rect(root).Stretch();
    auto& hint = root.AddComponent<UIHint>();
    // The button comes and goes at every intersection; the view keeps its corner clear all along.
    SceneObject& place = engine::CreateUiObject(w, root, "HintPlace");
    Place(Rect(place), {0.f, 0.f}, kButtonSize, kButtonAt);
    place.AddComponent<engine::CoversView>();
    engine::Button& button = LabelButton(w, root, "hintButton", "HINT", Icons::Get().bulb, kBlue);
    Place(button, {0.f, 0.f}, kButtonSize, kButtonAt);
    hint.clicks.Bind(button, [&hint] { hint.Hint(); });
    BuildBadge(w, button.Owner(), hint);
    hint.hintButton = button.Owner();
    button.Owner().SetActive(false);
    BuildNoWin(w, root, hint);
}

}  // namespace Orvo
