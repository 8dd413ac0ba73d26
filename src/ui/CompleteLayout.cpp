/*
 * Builds the level-complete screen as a tree of UI objects under one root and hands the parts that
 * change to UIComplete, whose methods the buttons call. Two small components placed in the tree
 * keep the layout fitting afterwards: in every late update they look at which objects are active
 * and resize or move what depends on them, so switching an object on or off is enough to change
 * the layout. The stars and middle panels are made by their own builders, which also store their
 * results in the screen.
 */
#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DefaultSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Icons.h"
#include "ui/ScreenLayouts.h"
#include "ui/UIComplete.h"
#include "ui/UiLook.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec2;
using namespace UiLook;

// Canvas units. The card's top stays put below the coin counter; it grows downwards to make room
// for a middle panel and closes up without one.
constexpr float kCardWidth = 900.f;
constexpr float kCardTop = 540.f;  // from the top of the 1920 units tall reference
constexpr float kRewardTop = 370.f;
constexpr float kPanelTop = 530.f;
constexpr float kPanelHeight = 360.f;
constexpr float kButtonsHeight = 240.f;  // the bottom row and its margin
// Adds up to 370 + 120 + 60 + 240 = 790: the coin row's offset, its height, a gap and the button
// row. A change to the row's height in CoinAmount has to be made here too.
constexpr float kShortCard = kRewardTop + 120.f + 60.f + kButtonsHeight;
// 530 + 360 + 50 + 240 = 1180. There is room for one panel only, since the three middle panels
// share the same spot.
constexpr float kTallCard = kPanelTop + kPanelHeight + 50.f + kButtonsHeight;
const engine::Color kEmptyStar{0.87f, 0.85f, 0.9f, 1.f};  // a star not earned

// A coin and an amount centred together on a pill that fits them, whatever the amount. The screen
// shows and hides the amount; the pill and the coin follow it.
class CoinPill : public engine::Component {
public:
    engine::Weak<SceneObject> pill;
    engine::Weak<engine::Image> coin;
    engine::Weak<engine::Text> amount;

    // Sits on the row rather than on the amount, so it goes on running while the amount is hidden
    // and can bring the pill and the coin back. Does nothing once one of the three is gone.
    void LateUpdate() override {
        SceneObject* p = pill.Get();
        engine::Image* c = coin.Get();
        engine::Text* a = amount.Get();
        if (!p || !c || !a) return;
        const bool shown = a->Owner().ActiveSelf();
        p->SetActive(shown);
        c->Owner().SetActive(shown);
        constexpr float kPad = 34.f, kCoin = 96.f, kGap = 18.f;
        // A text 190 wide gets a box of 200, and the row becomes 34 + 96 + 18 + 200 + 34 = 382
        // wide, with the coin at 34 and the amount at 148. The row hangs from the middle of the
        // card, so it grows evenly to both sides.
        const float textWidth = a->PreferredSize().x + 10.f;
        Rect(Owner()).sizeDelta.x = kPad + kCoin + kGap + textWidth + kPad;
        Rect(*c).SetAnchoredPosition({kPad, 0.f});
        Rect(*a).sizeDelta.x = textWidth;
        Rect(*a).SetAnchoredPosition({kPad + kCoin + kGap, 0.f});
    }
};

// Sizes the card for what this opening shows, and centres the rate button when it is alone.
class CardFit : public engine::Component {
public:
    std::vector<engine::Weak<SceneObject>> panels;
    engine::Weak<SceneObject> next;
    engine::Weak<engine::Button> rate;

    void LateUpdate() override {
        // One active panel is enough for the tall card; an entry whose object is gone counts as
        // hidden.
        const bool panel = std::any_of(panels.begin(), panels.end(), [](const engine::Weak<SceneObject>& p) {
            return p.Get() && p.Get()->ActiveSelf();
        });
        const float height = panel ? kTallCard : kShortCard;
        // The offset is that of the card's centre, so half the height is taken off to hold the top
        // edge still: 960 - 540 - 790 / 2 = 25 for the short card and 960 - 540 - 1180 / 2 = -170
        // for the tall one, both with their top 420 above the middle of the view.
        Place(Rect(Owner()), {0.5f, 0.5f}, {kCardWidth, height}, {0.f, 960.f - kCardTop - height / 2.f});
        if (engine::Button* r = rate.Get()) {
            // A next button that is hidden or gone leaves this one alone. Anchor and offset have
            // to change together: bottom right and 85 units in, or bottom centre with no offset.
            const bool alone = !(next.Get() && next.Get()->ActiveSelf());
            Place(*r, {alone ? 0.5f : 1.f, 0.f}, {150.f, 150.f}, {alone ? 0.f : -85.f, 80.f});
        }
    }
};

// Makes one coin row and returns its amount text, which decides whether the row's pill and coin
// show. Every row gets the same place on the card, so two amounts shown at once would overlap.
engine::Text& CoinAmount(engine::World& w, SceneObject& parent, const char* name) {
    SceneObject& row = engine::CreateUiObject(w, parent, std::string(name) + "Row");
    Place(Rect(row), {0.5f, 1.f}, {400.f, 120.f}, {0.f, -kRewardTop});
    engine::Image& pill = engine::CreatePanel(w, row, "Pill", kWell);
    pill.raycastTarget = false;
    Rect(pill).Stretch();
    engine::Image& coin = Icon(w, row, "Coin", Icons::Get().coin, kGold);
    Place(coin, {0.f, 0.5f}, {96.f, 96.f});
    engine::Text& amount = Label(w, row, name, "+0", 84.f, kInk, engine::TextAnchor::MiddleLeft);
    Place(amount, {0.f, 0.5f}, {200.f, 120.f});
    auto& fit = row.AddComponent<CoinPill>();
    fit.pill = pill.Owner();
    fit.coin = coin;
    fit.amount = amount;
    return amount;
}

SceneObject& Panel(engine::World& w, SceneObject& card, const char* name) {
    engine::Image& panel = engine::CreatePanel(w, card, name, kWell);
    panel.raycastTarget = false;
    Place(panel, {0.5f, 1.f}, {780.f, kPanelHeight}, {0.f, -kPanelTop});
    return panel.Owner();
}

void BuildNewCharacter(engine::World& w, SceneObject& card, UIComplete& screen) {
    SceneObject& panel = Panel(w, card, "newChar");
    Place(Label(w, panel, "Title", "NEW CHARACTER!", 60.f, kOrange), {0.5f, 1.f}, {740.f, 90.f},
          {0.f, -30.f});
    engine::Image& disc = engine::CreatePanel(w, panel, "Disc", kWhite, false);
    disc.sprite = engine::DefaultSprites::Get().circle;
    disc.raycastTarget = false;
    Place(disc, {0.f, 0.f}, {200.f, 200.f}, {60.f, 30.f});
    engine::Image& character = Icon(w, disc.Owner(), "character", Icons::Get().hen, kOrange);
    Rect(character).Stretch(26.f);
    screen.character = character;
    engine::Button& shop = LabelButton(w, panel, "Shop", "SHOP", Icons::Get().shop, kOrange);
    Place(shop, {1.f, 0.f}, {400.f, 150.f}, {-60.f, 55.f});
    // The connection is kept in the screen's own clicks, so the captured reference is not used
    // after the screen is gone.
    screen.clicks.Bind(shop, [&screen] { screen.Shop(); });
    screen.newChar = panel;
}

void BuildDoubleReward(engine::World& w, SceneObject& card, UIComplete& screen) {
    SceneObject& panel = Panel(w, card, "doubleReward");
    Place(Label(w, panel, "Title", "DOUBLE YOUR COINS", 56.f, kPurple), {0.5f, 1.f}, {740.f, 90.f},
          {0.f, -30.f});
    engine::Button& offer = LabelButton(w, panel, "DoubleCoins", "+0", Icons::Get().video, kPurple);
    Place(offer, {0.5f, 0.f}, {560.f, 170.f}, {0.f, 60.f});
    screen.clicks.Bind(offer, [&screen] { screen.DoubleCoins(); });
    // The label is made inside LabelButton and is found by name under the button's face; the
    // result is dereferenced unchecked, so the child has to keep the name "Label" and its text.
    screen.coinsText = *offer.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>();
    screen.doubleReward = panel;
}

void BuildEndgame(engine::World& w, SceneObject& card, UIComplete& screen) {
    SceneObject& panel = Panel(w, card, "endgame");
    engine::Text& title = Label(w, panel, "Title", "YOU HATCHED THEM ALL!", 52.f, kInk);
    Place(title, {0.5f, 1.f}, {740.f, 90.f}, {0.f, -30.f});
    Place(Label(w, panel, "Subtitle", "Play them all again?", 46.f, kSoftInk), {0.5f, 1.f}, {740.f, 70.f},
          {0.f, -110.f});
    engine::Button& replay = LabelButton(w, panel, "Replay", "REPLAY", Icons::Get().replay, kGreen);
    Place(replay, {0.5f, 0.f}, {520.f, 150.f}, {0.f, 40.f});
    screen.clicks.Bind(replay, [&screen] { screen.Replay(); });
    screen.endgame = panel;
}

// Each slot a pale empty star over its shadow, with the gold one that fills it on top.
void BuildStars(engine::World& w, SceneObject& card, UIComplete& screen) {
    const float sizes[3] = {170.f, 230.f, 170.f};
    const Vec2 places[3] = {{-200.f, -20.f}, {0.f, 30.f}, {200.f, -20.f}};
    for (size_t i = 0; i < 3; ++i) {
        SceneObject& slot = engine::CreateUiObject(w, card, "StarSlot");
        Place(Rect(slot), {0.5f, 1.f}, {sizes[i], sizes[i]}, places[i]);
        // Changed after Place, so the same offset now means the star's centre: the side stars sit
        // 20 below the card's top edge and the middle one 30 above it, and all three stand partly
        // out of the card.
        Rect(slot).pivot = {0.5f, 0.5f};
        engine::Image& shadow = Icon(w, slot, "StarShadow", Icons::Get().star, kShadow);
        Rect(shadow).Stretch();
        Rect(shadow).SetAnchoredPosition({0.f, -10.f});
        Rect(Icon(w, slot, "StarEmpty", Icons::Get().star, kEmptyStar)).Stretch();
        engine::Image& star = Icon(w, slot, "Star", Icons::Get().star, kGold);
        Rect(star).Stretch();
        // A centred pivot makes the gold star scale and turn about its own middle within the slot.
        Rect(star).pivot = {0.5f, 0.5f};
        screen.stars[i] = slot;
        screen.starFills[i] = star;
    }
}
}  // namespace

void BuildComplete(engine::World& w) {
    SceneObject& root = w.CreateObject("Complete");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& screen = root.AddComponent<UIComplete>();
    // Over the level, which stays in view but takes no touches.
    Rect(engine::CreatePanel(w, root, "Dim", kDim, false)).fullScreen = true;

    // The dimming panel is left outside this object, so an effect that scales the card does not
    // shrink the dimmed area.
    SceneObject& zoom = engine::CreateUiObject(w, root, "zoomEffect");
    screen.zoomEffect = zoom;
    auto& fit = zoom.AddComponent<CardFit>();
    engine::Image& card = Card(w, zoom, "Card", kCard);
    Rect(card).Stretch();
    SceneObject& c = card.Owner();
    BuildStars(w, c, screen);

    engine::Text& level = Label(w, c, "levelText", "LEVEL 1", 110.f, kInk);
    Place(level, {0.5f, 1.f}, {840.f, 140.f}, {0.f, -130.f});
    screen.levelText = level;
    Place(Label(w, c, "Complete", "COMPLETE!", 66.f, kGreen), {0.5f, 1.f}, {840.f, 90.f}, {0.f, -260.f});
    screen.rewardText = CoinAmount(w, c, "rewardText");
    screen.coinsEarnedText = CoinAmount(w, c, "coinsEarnedText");

    BuildNewCharacter(w, c, screen);
    BuildDoubleReward(w, c, screen);
    BuildEndgame(w, c, screen);
    // Has to follow the three builders, which set these pointers; earlier they would be empty and
    // the card would stay short.
    fit.panels = {screen.newChar, screen.doubleReward, screen.endgame};

    engine::Button& next = LabelButton(w, c, "nextButton", "NEXT", Icons::Get().play, kGreen);
    // With the rate button beside it the row runs from 85 to 625 and from 665 to 815 on the 900
    // wide card, which leaves 85 at both ends.
    Place(next, {0.5f, 0.f}, {540.f, 170.f}, {-95.f, 70.f});
    screen.clicks.Bind(next, [&screen] { screen.Next(); });
    screen.nextButton = next.Owner();
    engine::Button& rate = IconButton(w, c, "Rate", Icons::Get().star, kPink);
    fit.next = next.Owner();
    fit.rate = rate;
    screen.clicks.Bind(rate, [&screen] { screen.Rate(); });
}

}  // namespace Orvo
