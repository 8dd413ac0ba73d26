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

constexpr Vec2 kCardSize{900.f, 1160.f};
constexpr float kOfferTop = 460.f;  // canvas units from the card's top to the middle panels

// A coin and an amount side by side, centred.
engine::Text& CoinAmount(engine::World& w, SceneObject& parent, const char* name, float top) {
    SceneObject& row = engine::CreateUiObject(w, parent, std::string(name) + "Row");
    Place(Rect(row), {0.5f, 1.f}, {500.f, 120.f}, {0.f, -top});
    engine::Image& coin = Icon(w, row, "Coin", Icons::Get().coin, kGold);
    Place(coin, {0.f, 0.5f}, {110.f, 110.f}, {60.f, 0.f});
    engine::Text& amount = Label(w, row, name, "+0", 96.f, kInk, engine::TextAnchor::MiddleLeft);
    Place(amount, {0.f, 0.5f}, {320.f, 120.f}, {190.f, 0.f});
    return amount;
}

SceneObject& Panel(engine::World& w, SceneObject& card, const char* name, float height) {
    engine::Image& panel = engine::CreatePanel(w, card, name, kWell);
    panel.raycastTarget = false;
    Place(panel, {0.5f, 1.f}, {780.f, height}, {0.f, -kOfferTop});
    return panel.Owner();
}

void BuildNewCharacter(engine::World& w, SceneObject& card, UIComplete& screen) {
    SceneObject& panel = Panel(w, card, "newChar", 400.f);
    Place(Label(w, panel, "Title", "NEW CHARACTER!", 60.f, kOrange), {0.5f, 1.f}, {740.f, 90.f},
          {0.f, -30.f});
    engine::Image& disc = engine::CreatePanel(w, panel, "Disc", kWhite, false);
    disc.sprite = engine::DefaultSprites::Get().circle;
    disc.raycastTarget = false;
    Place(disc, {0.f, 0.f}, {230.f, 230.f}, {50.f, 40.f});
    engine::Image& character = Icon(w, disc.Owner(), "character", Icons::Get().hen, kOrange);
    Rect(character).Stretch(30.f);
    screen.character = character;
    engine::Button& shop = LabelButton(w, panel, "Shop", "SHOP", Icons::Get().shop, kOrange);
    Place(shop, {1.f, 0.f}, {400.f, 150.f}, {-50.f, 80.f});
    screen.clicks.Bind(shop, [&screen] { screen.Shop(); });
    screen.newChar = panel;
}

void BuildDoubleReward(engine::World& w, SceneObject& card, UIComplete& screen) {
    SceneObject& panel = Panel(w, card, "doubleReward", 400.f);
    Place(Label(w, panel, "Title", "DOUBLE YOUR COINS", 56.f, kPurple), {0.5f, 1.f}, {740.f, 90.f},
          {0.f, -30.f});
    engine::Button& offer = LabelButton(w, panel, "DoubleCoins", "+0", Icons::Get().video, kPurple);
    Place(offer, {0.5f, 0.f}, {560.f, 170.f}, {0.f, 70.f});
    screen.clicks.Bind(offer, [&screen] { screen.DoubleCoins(); });
    screen.coinsText = *offer.targetGraphic->Owner().Find("Label")->GetComponent<engine::Text>();
    screen.doubleReward = panel;
}

void BuildEndgame(engine::World& w, SceneObject& card, UIComplete& screen) {
    SceneObject& panel = Panel(w, card, "endgame", 400.f);
    engine::Text& title = Label(w, panel, "Title", "YOU HATCHED EVERY LEVEL!", 54.f, kInk);
    Place(title, {0.5f, 1.f}, {740.f, 90.f}, {0.f, -30.f});
    Place(Label(w, panel, "Subtitle", "Play them all again?", 46.f, kSoftInk), {0.5f, 1.f}, {740.f, 70.f},
          {0.f, -120.f});
    engine::Button& replay = LabelButton(w, panel, "Replay", "REPLAY", Icons::Get().replay, kGreen);
    Place(replay, {0.5f, 0.f}, {560.f, 170.f}, {0.f, 50.f});
    screen.clicks.Bind(replay, [&screen] { screen.Replay(); });
    screen.endgame = panel;
}

void BuildStars(engine::World& w, SceneObject& card) {
    const float sizes[3] = {170.f, 230.f, 170.f};
    const Vec2 places[3] = {{-200.f, -20.f}, {0.f, 30.f}, {200.f, -20.f}};
    for (int i = 0; i < 3; ++i) {
        engine::Image& shadow = Icon(w, card, "StarShadow", Icons::Get().star, kShadow);
        Place(shadow, {0.5f, 1.f}, {sizes[i], sizes[i]}, places[i] + Vec2(0.f, -10.f));
        Rect(shadow).pivot = {0.5f, 0.5f};
        engine::Image& star = Icon(w, card, "Star", Icons::Get().star, kGold);
        Place(star, {0.5f, 1.f}, {sizes[i], sizes[i]}, places[i]);
        Rect(star).pivot = {0.5f, 0.5f};
    }
}
}  // namespace

void BuildComplete(engine::World& w) {
    SceneObject& root = w.CreateObject("Complete");
    root.AddComponent<engine::RectTransform>().Stretch();
    auto& screen = root.AddComponent<UIComplete>();
    // Over the level, which stays in view but takes no touches.
    Rect(engine::CreatePanel(w, root, "Dim", kDim, false)).Stretch();

    SceneObject& zoom = engine::CreateUiObject(w, root, "zoomEffect");
    Place(Rect(zoom), {0.5f, 0.5f}, kCardSize, {0.f, -40.f});
    screen.zoomEffect = zoom;
    engine::Image& card = Card(w, zoom, "Card", kCard);
    Rect(card).Stretch();
    SceneObject& c = card.Owner();
    BuildStars(w, c);

    engine::Text& level = Label(w, c, "levelText", "LEVEL 1", 110.f, kInk);
    Place(level, {0.5f, 1.f}, {840.f, 140.f}, {0.f, -140.f});
    screen.levelText = level;
    Place(Label(w, c, "Complete", "COMPLETE!", 66.f, kGreen), {0.5f, 1.f}, {840.f, 90.f}, {0.f, -270.f});
    screen.rewardText = CoinAmount(w, c, "rewardText", 350.f);
    screen.coinsEarnedText = CoinAmount(w, c, "coinsEarnedText", 350.f);

    BuildNewCharacter(w, c, screen);
    BuildDoubleReward(w, c, screen);
    BuildEndgame(w, c, screen);

    engine::Button& next = LabelButton(w, c, "nextButton", "NEXT", Icons::Get().play, kGreen);
    Place(next, {0.5f, 0.f}, {540.f, 170.f}, {-70.f, 80.f});
    screen.clicks.Bind(next, [&screen] { screen.Next(); });
    screen.nextButton = next.Owner();
    engine::Button& rate = IconButton(w, c, "Rate", Icons::Get().star, kPink);
    Place(rate, {1.f, 0.f}, {150.f, 150.f}, {-50.f, 90.f});
    screen.clicks.Bind(rate, [&screen] { screen.Rate(); });
}

}  // namespace Orvo
