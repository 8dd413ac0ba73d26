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

// Canvas units: the button in the top left corner, level with the coin counter in the other, so it
// takes nothing more of the view; the offer at the bottom.
constexpr Vec2 kButtonSize{280.f, 124.f};
constexpr Vec2 kButtonAt{24.f, -240.f};
constexpr float kPanelBottom = 60.f;
constexpr Vec2 kBadgeSize{110.f, 60.f};
constexpr Vec2 kPanelSize{960.f, 420.f};

// The cost on the button's corner: coins and their number, or a video when they do not reach.
void BuildBadge(engine::World& w, SceneObject& button, UIHint& hint) {
    engine::Image& badge = engine::CreatePanel(w, button, "Badge", kWhite);
    badge.raycastTarget = false;
    Place(badge, {1.f, 1.f}, kBadgeSize, {55.f, 38.f});  // above the corner, clear of the label
    engine::Image& coin = Icon(w, badge.Owner(), "Coin", Icons::Get().coin, kGold);
    Place(coin, {0.f, 0.5f}, {44.f, 44.f}, {6.f, 0.f});
    engine::Text& cost = Label(w, badge.Owner(), "Cost", "30", 40.f, kInk, engine::TextAnchor::MiddleRight);
    Place(cost, {1.f, 0.5f}, {60.f, 56.f}, {-8.f, 0.f});
    engine::Image& video = Icon(w, badge.Owner(), "Video", Icons::Get().video, kPurple);
    Place(video, {0.5f, 0.5f}, {52.f, 52.f});
    hint.costText = cost;
    hint.costCoin = coin.Owner();
    hint.costVideo = video.Owner();
}

// A button of the offer, its label a little smaller than a screen's so both fit side by side.
engine::Button& OfferButton(engine::World& w, SceneObject& card, const char* name, const char* label,
                            const engine::Sprite& icon, engine::Color color, float x) {
    engine::Button& button = LabelButton(w, card, name, label, icon, color);
    Place(button, {0.5f, 0.f}, {430.f, 150.f}, {x, 50.f});
    button.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>()->fontSize = 56.f;
    return button;
}

void BuildNoWin(engine::World& w, SceneObject& overlay, UIHint& hint) {
    engine::Image& card = Card(w, overlay, "hintNoWin", kCard);
    Place(card, {0.5f, 0.f}, kPanelSize, {0.f, kPanelBottom});
    SceneObject& c = card.Owner();
    Place(Label(w, c, "Title", "NO WIN IS LEFT FROM HERE", 54.f, kInk), {0.5f, 1.f}, {900.f, 90.f},
          {0.f, -40.f});
    Place(Label(w, c, "Subtitle", "Start again with no tail, or restart the level.", 40.f, kSoftInk),
          {0.5f, 1.f}, {900.f, 70.f}, {0.f, -125.f});
    hint.clicks.Bind(OfferButton(w, c, "hintReviveButton", "REVIVE", Icons::Get().video, kGreen, -230.f),
                     [&hint] { hint.Revive(); });
    hint.clicks.Bind(OfferButton(w, c, "hintRestartButton", "RESTART", Icons::Get().replay, kOrange, 230.f),
                     [&hint] { hint.Restart(); });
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
    Place(Rect(place), {0.f, 1.f}, kButtonSize, kButtonAt);
    place.AddComponent<engine::CoversView>();
    engine::Button& button = LabelButton(w, root, "hintButton", "HINT", Icons::Get().bulb, kBlue);
    Place(button, {0.f, 1.f}, kButtonSize, kButtonAt);
    hint.clicks.Bind(button, [&hint] { hint.Hint(); });
    BuildBadge(w, button.Owner(), hint);
    hint.hintButton = button.Owner();
    button.Owner().SetActive(false);
    BuildNoWin(w, root, hint);
}

}  // namespace Orvo
