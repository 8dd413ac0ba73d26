// The home, complete and coin counter screens and the rating popup, opened through the scene manager.
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ScreenFixture.h"
#include "core/EventManager.h"
#include "data/Profile.h"
#include "data/Statistics.h"
#include "data/TuningPanelBuilder.h"
#include "data/UITuning.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "level/AssetManager.h"
#include "ui/FPS.h"
#include "ui/Links.h"
#include "ui/SettingsUI.h"
#include "ui/UIComplete.h"
#include "ui/UIGlobal.h"
#include "ui/UIHome.h"
#include "ui/UIRate.h"

namespace Orvo::test {
namespace {

// The cases follow 20 + 5 * (level / 10) with whole division, held between 20 and 80. Level 39
// gives 20 + 15 = 35 and level 119 gives 20 + 55 = 75; level 120 reaches 80, and 130 would give 85
// but stays at 80. A negative level pays the same as level 0.
TEST(Profile, TheLevelRewardGrowsByFiveEveryTenLevelsUpTo80) {
    const std::pair<int, int> cases[] = {{0, 20},  {9, 20},   {10, 25},  {19, 25},  {20, 30}, {39, 35},
                                         {60, 50}, {119, 75}, {120, 80}, {130, 80}, {-3, 20}};
    for (auto [level, reward] : cases) EXPECT_EQ(Profile::LevelReward(level), reward) << level;
}

TEST(UIComplete, TheTitleNamesTheLevelJustWonOrTheBonus) {
    // The profile has already moved on when the screen opens, so the title counts one back from
    // the level it is given.
    EXPECT_EQ(UIComplete::Title(3, false), "LEVEL 2");
    EXPECT_EQ(UIComplete::Title(3, true), "BONUS");  // the level was not advanced
}

TEST(UIComplete, EachOpeningPaysTheRewardAndShowsAFreshState) {
    ScreenFixture s;
    Profile& profile = *Profile::Instance();
    profile.SetLevel(2);
    profile.AdvanceLevel();  // level 2 was just won
    s.Manager().OpenScene(SceneID::Complete);
    // Steps are 1/60 s long, so this gives the opening two thirds of a second to finish before the
    // panels and the scale are read.
    s.Step(40);
    // This reference serves the later openings too. The screen object stays loaded while it is
    // hidden, so each opening has to reset the panels that the previous one left behind.
    UIComplete& complete = s.Screen<UIComplete>(SceneID::Complete);
    EXPECT_EQ(profile.CoinAmount(), 20);
    EXPECT_EQ(complete.levelText->GetText(), "LEVEL 2");
    EXPECT_FALSE(complete.newChar->ActiveSelf());
    EXPECT_TRUE(complete.nextButton->ActiveSelf());
    EXPECT_EQ(complete.zoomEffect->LocalScale(), engine::Vec3(1.f));
    complete.Next();
    complete.Next();  // a second press while it leaves
    s.Step(60);
    // The recorded ad reports its end at once, inside the first press. The second press must
    // neither ask for another ad nor leave the screen again.
    EXPECT_EQ(s.interstitials, 1);
    EXPECT_FALSE(s.Visible(SceneID::Complete));
    // With the price reached the new-character panel shows at the next opening, and only then.
    profile.SetCoinAmount(profile.CharacterPrice() - 20);
    profile.SetLevel(2);
    profile.AdvanceLevel();
    s.Manager().OpenScene(SceneID::Complete);
    s.Step(40);
    // The balance was set 20 short of the price and the opening itself paid the missing 20, so the
    // panel has to be decided after the reward. With a price of 120 that is 100 + 20 = 120, and
    // reaching the price exactly is enough.
    EXPECT_TRUE(complete.newChar->ActiveSelf());
    EXPECT_TRUE(complete.nextButton->ActiveSelf());
    complete.Next();
    s.Step(60);
    // After the catalogue's last level: no next level, the end-of-game panel, and replay from 1.
    profile.SetLevel(AssetManager::Instance()->TotalLevel());
    // Moves the level one past the catalogue's end, which is how the screen can tell that no next
    // level exists.
    profile.AdvanceLevel();
    s.Manager().OpenScene(SceneID::Complete);
    s.Step(40);
    EXPECT_FALSE(complete.nextButton->ActiveSelf());
    // Nothing was bought, so the balance still covers the price, and yet the panel doesn't come
    // back.
    EXPECT_FALSE(complete.newChar->ActiveSelf());
    EXPECT_TRUE(complete.endgame->ActiveSelf());
    complete.Replay();
    // No step is run in between: the replay sets the level within the call.
    EXPECT_EQ(profile.Level(), 1);
}

struct Home : ScreenFixture {
    // Sets the balance and the play count before the scene opens, so that the screen starts out
    // with them, and then lets the opening finish. Returns the loaded screen, which belongs to the
    // scene manager and lives no longer than this fixture.
    UIHome& Open(int coins, int plays) {
        Profile::Instance()->SetCoinAmount(coins);
        Statistics::Instance()->SetPlayCount(plays);
        Manager().OpenScene(SceneID::Home);
        Step(40);
        return Screen<UIHome>(SceneID::Home);
    }
};

TEST(UIHome, TheShopShowsAbove120CoinsAndTheHintForTheFirstFivePlays) {
    {
        Home s;
        // Both values sit on the edge: exactly 120 coins don't bring the shop button yet, though
        // they do bring the dot, and a count of 5 still shows the hint.
        UIHome& home = s.Open(120, 5);
        EXPECT_FALSE(home.shopButton->ActiveSelf());
        EXPECT_TRUE(home.instruction->Owner().ActiveSelf());
        EXPECT_TRUE(home.tutorial->ActiveSelf());
        EXPECT_TRUE(home.newDot->ActiveSelf());  // 120 is the price of a second skin
    }
    {
        // A new engine, so nothing that the first block opened or set reaches this one.
        Home s;
        UIHome& home = s.Open(121, 10);
        EXPECT_TRUE(home.shopButton->ActiveSelf());
        EXPECT_FALSE(home.instruction->Owner().ActiveSelf());
        EXPECT_FALSE(home.tutorial->ActiveSelf());
    }
}

TEST(UIHome, ASettingsPanelLeftOpenShowsClosedWhenShownAgainAndOnePressOpensIt) {
    Home s;
    UIHome& home = s.Open(0, 0);
    SettingsUI& panel = *home.Owner().GetComponentInChildren<SettingsUI>();
    panel.Toggle();
    s.Seconds(0.5f);
    ASSERT_TRUE(panel.value);
    // The items take presses only when the panel is open, so half a second is allowed for it to
    // slide out first.
    EXPECT_TRUE(panel.items[0]->Interactable());
    // Switching the panel's object off and on stands for home being left and shown again while the
    // panel is open.
    panel.Owner().SetActive(false);
    panel.Owner().SetActive(true);
    s.Seconds(0.5f);
    EXPECT_FALSE(panel.value);
    EXPECT_FALSE(panel.items[0]->Interactable());
    // The slider rests at 0 when closed and at minus its own height when open, as the last check
    // of this test shows.
    EXPECT_EQ(panel.slider->AnchoredPosition().y, 0.f);
    panel.Toggle();
    s.Seconds(0.5f);
    // Had the value stayed true while the panel was drawn closed, this press would only have set
    // it to false, and the player would have needed a second one.
    EXPECT_TRUE(panel.items[0]->Interactable());
    EXPECT_EQ(panel.slider->AnchoredPosition().y, -panel.slider->Size().y);
}

TEST(UIGlobal, TheCounterFollowsTheBalanceAndOpensOnlyOnce) {
    ScreenFixture s;
    UIGlobal::ShowCointAmount(7);  // no overlay yet: nothing, and nothing opened
    s.Step(5);
    EXPECT_EQ(s.Manager().GetLoadedScene(SceneID::GlobalUI), nullptr);
    // Both calls come before any frame has run, so the second has to notice an opening that is
    // already under way and not only a finished one.
    UIGlobal::Show();
    UIGlobal::Show();
    s.Step(40);
    UIGlobal& overlay = *UIGlobal::Instance();
    EXPECT_EQ(overlay.coinTransform->AnchoredPosition(), UIGlobal::kShownAt);
    Profile::Instance()->SetCoinAmount(42);
    s.Step(3);
    EXPECT_EQ(overlay.coinText->GetText(), "42");
    // The shadow is a text of its own and has to be written along with the number, or the old
    // balance would show behind the new one.
    EXPECT_EQ(overlay.coinTextShadow->GetText(), "42");
    // Hidden and shown again before a frame: the panel stays where it is.
    UIGlobal::Hide();
    UIGlobal::Show();
    s.Step();
    // The two requests cancel out before the next frame, so no slide may start; one that did would
    // make the counter jump.
    EXPECT_FALSE(overlay.animatingCoinInfo);
    EXPECT_EQ(overlay.coinTransform->AnchoredPosition(), UIGlobal::kShownAt);
    UIGlobal::Hide();
    s.Step(30);
    EXPECT_EQ(overlay.coinTransform->AnchoredPosition(), UIGlobal::kHiddenAt);
}

TEST(UIRate, HighRatingsOpenTheStorePageAndEveryRatingThanksAndCloses) {
    ScreenFixture s;
    // The two ratings lie on either side of the limit: 4 stars and more open the store page.
    for (int stars : {3, 5}) {
        s.Manager().OpenPopup(SceneID::Rate);
        s.Step(30);
        UIRate& rate = s.Screen<UIRate>(SceneID::Rate);
        // Started just before the rating and anew for each pass, so that the first line it holds
        // comes from this rating and not from opening the popup or from the pass before.
        LogCapture log;
        rate.Rate(stars);
        EXPECT_TRUE(rate.thankButton->Owner().ActiveSelf());
        EXPECT_FALSE(rate.buttons[0]->ActiveSelf());
        // The test for an empty list has to come first, because a rating that opens nothing may
        // log no line at all, and there would be no element 0 to read.
        const bool opened = !log.Lines(engine::LogLevel::Info).empty() &&
                            log.Lines(engine::LogLevel::Info)[0].find(Links().storePage) != std::string::npos;
        EXPECT_EQ(opened, stars >= 4) << stars;
        // Rounds to 96 frames, a little longer than the popup keeps its thanks on screen before it
        // closes by itself.
        s.Seconds(1.6f);
        EXPECT_FALSE(s.Visible(SceneID::Rate));
    }
}

TEST(Links, OnlyWebAddressesAndTheSocialAppsSchemeOpen) {
    engine::Engine engine({.seed = 1});
    // The scheme is matched without regard to case, and the rest of the address counts too: a
    // space, a line break or a character before the scheme refuses an address that otherwise looks
    // like a web one.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/a?id=1", true},
        {"HTTP://example.com", true},
        {"fb://page/orvo.game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a.com/x y", false},
        {"https://a.com/\n", false},
        {"-https://a.com", false},
        {"", false},
        {"/usr/bin/xterm", false},
    };
    for (auto [url, allowed] : cases) EXPECT_EQ(LinkAllowed(url), allowed) << url;
    LogCapture log;
    EXPECT_FALSE(OpenLink("file:///etc/passwd"));
    // A refused link is reported to the caller through the result and to the log with exactly one
    // warning.
    ASSERT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
}

TEST(Links, TheSocialAppsOwnSchemeOpensOnlyWhenItIsLettersAndNeverRunsOrReadsAnything) {
    engine::Engine engine({.seed = 1});
    // Letters alone are not enough: javascript, data, file and vbscript are refused in either case
    // even when the settings name them as the app's scheme. A digit or a plus sign refuses a
    // scheme as well, as in fb2 and web+fb.
    const std::pair<const char*, bool> apps[] = {
        {"fb://page/orvo.game", true},  {"FB://page/orvo.game", true},   {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false}, {"data:text/html,<b>hi", false}, {"file:///etc/passwd", false},
        {"vbscript:msgbox(1)", false},  {"fb2://page", false},           {"web+fb://page", false},
    };
    for (auto [app, allowed] : apps) {
        // Only the app link differs from the default settings. The web page must stay allowed
        // whatever that link is, since it is what opens when no app takes the link.
        LinkSettings links;
        links.socialApp = app;
        UseLinkSettings(links);
        EXPECT_EQ(LinkAllowed(app), allowed) << app;
        EXPECT_TRUE(LinkAllowed(links.socialWeb)) << app;
    }
}

TEST(FPS, TheReadoutShowsOnlyWhileTheTuningPanelIsOpen) {
    ScreenFixture s;
    s.Manager().OpenScene(SceneID::GlobalUI);
    engine::SceneObject& canvas = s.engine.world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    UITuning& tuning = BuildTuningPanel(s.engine.world, canvas);
    s.Step(30);
    const std::vector<FPS*> readouts = s.engine.world.FindObjectsOfType<FPS>();
    ASSERT_EQ(readouts.size(), 1u);
    // The text's own object is watched, not the one that carries the counter: hiding the text must
    // not stop the counting.
    const engine::SceneObject& text = readouts[0]->fpsText->Owner();
    EXPECT_FALSE(text.ActiveInHierarchy());
    // In spite of its name, switching this toggle on is what opens the panel.
    tuning.toggleHide->SetIsOn(true);
    s.Step(70);
    EXPECT_TRUE(text.ActiveInHierarchy());
    EXPECT_FALSE(readouts[0]->fpsText->GetText().empty()) << "it measured while hidden";
    tuning.toggleHide->SetIsOn(false);
    s.Step();
    EXPECT_FALSE(text.ActiveInHierarchy());
}

TEST(FPS, SixtyFramesOfASixtiethShowSixtyAndALongFrameIsLeftOut) {
    engine::Engine engine({.seed = 1});
    engine::SceneObject& o = engine.world.CreateObject("Fps");
    auto& text = o.AddComponent<engine::Text>();
    auto& fps = o.AddComponent<FPS>();
    fps.fpsText = text;
    double now = 0.0;
    // The counter is handed the time in seconds rather than reading a clock, so the test can set
    // the length of each frame exactly.
    for (int i = 0; i < 30; ++i) fps.Count(now += 1.0 / 60.0);
    fps.Count(now += 0.5);
    for (int i = 0; i < 30; ++i) fps.Count(now += 1.0 / 60.0);
    // Sixty short frames take one second, which makes 60. With the half-second frame counted in it
    // would be 61 frames in 1.5 s, or about 41.
    EXPECT_EQ(text.GetText(), "60");
}

}  // namespace
}  // namespace Orvo::test
