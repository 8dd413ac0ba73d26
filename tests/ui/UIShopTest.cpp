// The character shop opened through the scene manager over no level: prices, the random unlock,
// selections and the rewarded video.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "core/CoreHooks.h"
#include "core/EventManager.h"
#include "data/Config.h"
#include "data/Profile.h"
#include "data/ShopManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/Analytics.h"
#include "ui/UIGlobal.h"
#include "ui/UIShop.h"

namespace Orvo::test {
namespace {

struct Shop : ScreenFixture {
    Shop() {
        CoreHooks::Current().sfxOn = [] { return false; };
    }  // no audio device for the glow's sound
    // Opens the shop for a player owning the first `owned` skins, the first one selected.
    UIShop& Open(int coins, size_t owned) {
        Profile& profile = *Profile::Instance();
        const auto& skins = ShopManager::Instance()->CharacterSkins();
        // Starts at 1 because a fresh profile already owns the first skin, so 0 and 1 both add
        // nothing.
        for (size_t i = 1; i < owned && i < skins.size(); ++i) profile.AddCharacterSkin(skins[i].id);
        profile.SetCoinAmount(coins);
        Manager().OpenScene(SceneID::Shop);
        Step(40);
        return Screen<UIShop>(SceneID::Shop);
    }
    // Slots follow the catalogue order, so the same index works here and in Owned; at() throws
    // outside the range.
    ShopItemView& Slot(UIShop& shop, size_t i) { return *shop.characterItems.at(i); }
    bool Owned(size_t i) {
        return Profile::Instance()->CharacterSkinOwned(ShopManager::Instance()->CharacterSkins().at(i).id);
    }
    size_t Queued() { return Analytics::Instance()->QueuedForAnalytics(); }
};

TEST(UIShop, ThePriceGrowsWithTheSkinsOwnedAndUnlockingNeedsItAndAMissingSkin) {
    struct Case {
        size_t owned;
        int coins;
        const char* price;
        bool canUnlock;
    };
    // The price is 120 with one skin and 30 more for each further one: 17 owned give 120 + 16 * 30
    // = 600. One coin less keeps the button off. With all 18 owned a price of 630 is still shown,
    // but no balance turns the button on.
    const Case cases[] = {{1, 120, "120", true},
                          {1, 119, "120", false},
                          {17, 600, "600", true},
                          {17, 599, "600", false},
                          {18, 99999, "630", false}};
    for (const Case& c : cases) {
        // A new fixture for each case, so skins added for one do not raise the price in the next.
        Shop s;
        UIShop& shop = s.Open(c.coins, c.owned);
        EXPECT_EQ(shop.priceText->GetText(), c.price) << c.owned << " owned, " << c.coins;
        EXPECT_EQ(shop.unlockRandomButton->Interactable(), c.canUnlock) << c.owned << " owned, " << c.coins;
        EXPECT_EQ(shop.rewardText->GetText(), std::to_string(Config::Instance()->AdReward()));
    }
}

TEST(UIShop, EighteenSlotsShowPicturesOfOwnedSkinsAndSilhouettesOfTheOthersOnTwoPages) {
    Shop s;
    // Two owned skins give one slot of each kind: the first selected, the second owned and
    // selectable, the third still missing.
    UIShop& shop = s.Open(0, 2);
    ASSERT_EQ(shop.characterItems.size(), 18u);
    ShopItemView& hen = s.Slot(shop, 0);
    EXPECT_TRUE(hen.selectedIcon->Owner().ActiveSelf());
    EXPECT_FALSE(hen.selectButton->ActiveSelf());
    EXPECT_TRUE(hen.image->Owner().ActiveSelf());
    EXPECT_TRUE(hen.image->sprite);
    ShopItemView& second = s.Slot(shop, 1);
    EXPECT_TRUE(second.selectButton->ActiveSelf());
    ShopItemView& third = s.Slot(shop, 2);
    EXPECT_TRUE(third.unknown->ActiveSelf());
    EXPECT_FALSE(third.image->Owner().ActiveSelf());
    EXPECT_TRUE(third.shadow->sprite) << "every shipped skin has its silhouette";
    for (size_t i = 0; i < 18; ++i) {
        const float x = s.Slot(shop, i).Owner().GetComponent<engine::RectTransform>()->AnchoredPosition().x;
        // Nine slots fill a page, so dividing x by the page width gives 0 for slots 0 to 8 and 1
        // for 9 to 17.
        EXPECT_EQ(int(x / UIShop::PAGE_WIDTH), i < 9 ? 0 : 1) << i;
    }
    // Let go between the pages, the view settles on the nearer one.
    shop.scroll->SetNormalizedPosition({0.4f, 0.f});
    s.Seconds(1.f);
    EXPECT_EQ(shop.scroll->NormalizedPosition().x, 0.f);
    shop.scroll->SetNormalizedPosition({0.6f, 0.f});
    s.Seconds(1.f);
    EXPECT_EQ(shop.scroll->NormalizedPosition().x, 1.f);
    EXPECT_EQ(shop._page, 1);
    // The dot of the page in view has every colour channel at 1, and the other one must differ
    // from it.
    EXPECT_EQ(shop.dots[1]->color, engine::Color(1.f));
    EXPECT_NE(shop.dots[0]->color, engine::Color(1.f));
}

TEST(UIShop, TheLastMissingSkinIsBoughtAtOnceWithoutScrollingAndPaidOnce) {
    Shop s;
    // With 17 of 18 skins owned only slot 17 can be picked, so the result of the random unlock is
    // certain.
    UIShop& shop = s.Open(700, 17);
    bool announced = false;
    struct Listener : engine::Object {
        bool* heard;
        void On(void*) { *heard = true; }
    } listener;
    // Listener keeps a pointer to the test's flag, which has to be set before the purchase can
    // send the event.
    listener.heard = &announced;
    EventManager::Instance()->Subscribe(EventType::BuyCharacter,
                                        EventHandler::Bind<&Listener::On>(&listener));
    const float scrolled = shop.scroll->NormalizedPosition().x;
    shop.UnlockRandom();
    shop.UnlockRandom();  // a second tap while the glow grows
    // Checked without a frame in between: with nothing to scroll to, the glow starts within the
    // call.
    EXPECT_TRUE(s.Slot(shop, 17).highLight->ActiveSelf());
    // Ownership and payment come when the glow ends. The extra 0.05 s is three frames of margin.
    s.Seconds(ShopItemView::GLOW_TIME + 0.05f);
    EXPECT_TRUE(s.Owned(17));
    // 700 - 600 leaves 100; a second purchase started by the second tap would have changed this
    // balance.
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 100) << "600 paid once";
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), ShopManager::Instance()->CharacterSkins()[17].id);
    EXPECT_EQ(shop.scroll->NormalizedPosition().x, scrolled);
    EXPECT_FALSE(s.Slot(shop, 17).highLight->ActiveSelf());
    // Gives the event some frames to reach the listener, so the test does not require it at the
    // moment of purchase.
    s.Step(5);
    EXPECT_TRUE(announced);
    s.Seconds(ShopItemView::RELOAD_DELAY + 0.5f);
    EXPECT_FALSE(s.Visible(SceneID::Shop)) << "the purchase closes the shop";
    // Everything owned: nothing more to buy, whatever the coins.
    Profile::Instance()->SetCoinAmount(5000);
    s.Manager().OpenScene(SceneID::Shop);
    s.Step(40);
    // 5000 coins are far above the price shown, so it is the lack of a missing skin that turns the
    // button off. Calling UnlockRandom directly goes round the button and must still buy nothing.
    EXPECT_FALSE(shop.unlockRandomButton->Interactable());
    shop.UnlockRandom();
    s.Seconds(1.5f);
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 5000);
}

TEST(UIShop, ARandomUnlockScrollsToThePageOfAMissingSkinAndPaysThePriceBeforeIt) {
    Shop s;
    // With 150 coins the order of paying and adding shows in the result. The price with one skin
    // is 120 and leaves 30; a price taken after the new skin was added would be 150 and leave 0.
    UIShop& shop = s.Open(150, 1);
    shop.UnlockRandom();
    // Off from the call itself, before the scroll begins, so the button cannot start a second
    // purchase meanwhile.
    EXPECT_FALSE(shop.unlockRandomButton->Interactable());
    // The unlock runs in order: scroll, short delay, glow. This stops about 0.1 s into the glow,
    // while the slot still reports Buying.
    s.Seconds(UIShop::SCROLL_TIME + UIShop::UNLOCK_DELAY + 0.1f);
    // The one being bought glows on the page in view.
    size_t bought = 18;
    for (size_t i = 0; i < 18; ++i) {
        if (s.Slot(shop, i).Buying()) bought = i;
    }
    // 18 is one past the last slot and stands for none found, so the checks below would have no
    // slot to look at.
    ASSERT_LT(bought, 18u);
    EXPECT_EQ(shop.scroll->NormalizedPosition().x, bought < 9 ? 0.f : 1.f);
    s.Seconds(ShopItemView::GLOW_TIME + 0.05f);
    EXPECT_TRUE(s.Owned(bought));
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 30) << "120, the price with one skin owned";
    EXPECT_EQ(Profile::Instance()->CharacterSkinAmount(), 2);
}

TEST(UIShop, SelectingTheSelectedSkinStillReloadsButSetsNothing) {
    Shop s;
    UIShop& shop = s.Open(0, 2);
    // Counted as a difference, because opening the shop may already have queued events.
    const size_t before = s.Queued();
    s.Slot(shop, 0).Select();
    EXPECT_EQ(s.Queued(), before + 1) << "character_select_shop_ only, no gun_select_";
    s.Slot(shop, 2).Select();  // not owned: nothing
    // A slot that is not owned ignores the call: no event is queued and the selected skin stays.
    EXPECT_EQ(s.Queued(), before + 1);
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), "Hen");
    // Selecting closes the shop after its delay, even when the skin was already the selected one.
    s.Seconds(ShopItemView::RELOAD_DELAY + 0.5f);
    EXPECT_FALSE(s.Visible(SceneID::Shop));
    // Another owned skin: selected, with its own event.
    s.Manager().OpenScene(SceneID::Shop);
    s.Step(40);
    s.Slot(shop, 1).Select();
    // Two events more than before, since a real change of skin queues gun_select_ besides
    // character_select_shop_.
    EXPECT_EQ(s.Queued(), before + 3);
    EXPECT_EQ(Profile::Instance()->CharacterSkinName(), ShopManager::Instance()->CharacterSkins()[1].id);
}

TEST(UIShop, AWatchedVideoPaysTheRewardAndTurnsTheUnlockOnAtThePrice) {
    Shop s;
    const int reward = Config::Instance()->AdReward();
    // Starts exactly one reward short of the price, so a single paid video has to bring the
    // balance to 120 whatever the configured reward is.
    UIShop& shop = s.Open(120 - reward, 1);
    EXPECT_FALSE(shop.unlockRandomButton->Interactable());
    s.videoAnswer = RewardedVideoState::Failed;
    shop.WatchAd();
    // A failed video is asked for and recorded like any other but pays nothing.
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 120 - reward);
    EXPECT_FALSE(shop.unlockRandomButton->Interactable());
    s.videoAnswer = RewardedVideoState::Watched;
    shop.WatchAd();
    EXPECT_EQ(s.videos, (std::vector<std::string>{"Shop", "Shop"}));
    EXPECT_EQ(Profile::Instance()->CoinAmount(), 120);
    // No frame is stepped after the video, so the reward has to refresh the button within the same
    // call.
    EXPECT_TRUE(shop.unlockRandomButton->Interactable());
}

// On a tall phone, a 16:9 one and a 3:4 tablet alike the coin counter sits in the card's top
// right corner, on its title row, and not over its edge.
TEST(UIShop, TheCoinCounterSitsOnTheCardsTitleRowWhateverTheScreensShape) {
    for (engine::Vec2 screen : {engine::Vec2(1080, 1920), engine::Vec2(720, 960), engine::Vec2(600, 1300)}) {
        Shop s;
        // The screen size is set before the canvas and the scenes exist, so their layout starts
        // from the shape under test.
        s.engine.input.SetScreen(screen, 400.f);
        s.Manager().Owner().AddComponent<engine::Canvas>();  // as the start-up scene gives it
        s.Manager().OpenScene(SceneID::GlobalUI);
        UIGlobal::ShowCointAmount(950);
        s.Open(950, 1);
        // Lets the shop's opening and the counter's slide end, because the rectangles are measured
        // at rest.
        s.Step(60);
        // Gives rectangles in screen space, which is what makes the card and the counter
        // comparable although they belong to different scenes.
        auto shopRect = [&](const char* path) {
            return s.Screen<UIShop>(SceneID::Shop)
                .Owner()
                .Find(path)
                ->GetComponent<engine::RectTransform>()
                ->ScreenRect();
        };
        const engine::UiRect card = shopRect("animation/Card"), title = shopRect("animation/Card/Title");
        const engine::UiRect coins = s.Screen<UIGlobal>(SceneID::GlobalUI).coinTransform->ScreenRect();
        // With y growing upwards, the counter may not pass the card's right or top edge. Its left
        // side lies right of the title's left edge and its bottom below the title's top, which
        // puts it on the title row.
        EXPECT_LE(coins.max.x, card.max.x) << screen.x << "x" << screen.y;
        EXPECT_LE(coins.max.y, card.max.y) << screen.x << "x" << screen.y;
        EXPECT_GT(coins.min.x, title.min.x) << screen.x << "x" << screen.y;
        EXPECT_LT(coins.min.y, title.max.y) << screen.x << "x" << screen.y;
    }
}

}  // namespace
}  // namespace Orvo::test
