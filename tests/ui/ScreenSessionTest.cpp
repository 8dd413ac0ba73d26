// A player's sessions through the screens around play, run by the orvo program headless with
// scripts that tap buttons by name, judged by the state dump, the preferences and the analytics log.
#include <gtest/gtest.h>

#include "ProgramSession.h"
#include "data/SaveFile.h"
#include "data/SaveSettings.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

using test::Play;
using test::Session;

// Screens in the order the dump lists them, the one on top last. The tests compare the whole list,
// so a popup left open fails them as surely as a missing screen.
const std::vector<std::string> kHomeOverLevel{"Gameplay", "GlobalUI", "Home"};

// Starts the data folder with a save holding `profile` (JSON).
// The button of that name in the dump, or null.
const nlohmann::json* Button(const Session& s, const std::string& name) {
    // The pointer refers into the session's own state, so the session must outlive it. When
    // several buttons share the name, the first in the dump is returned.
    for (const nlohmann::json& b : s.state["buttons"]) {
        if (b["name"] == name) return &b;
    }
    return nullptr;
}

TEST(ScreenSession, TouchToStartWinGetTheRewardAndPlayTheNextLevel) {
    test::TempFolder dir;
    // The first swipe is also the touch that closes the home screen.
    const Session s = Play(dir, "loop", "30 swipe right\n300 swipe down\n700 tap nextButton\n", 900);
    // When the program leaves no dump the state stays null, and reading a key from null throws.
    // The status is therefore asserted before any other check, with the program's log as the
    // message.
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.state["state"], "play");
    EXPECT_EQ(s.Screens(), kHomeOverLevel);  // a fresh level, with the home screen over it
    EXPECT_EQ(s.state["profile"]["level"], 2);
    EXPECT_EQ(s.state["profile"]["nCoins"], 20);  // the reward of level 1
    EXPECT_LT(s.analytics.find("level_1_complete"), s.analytics.find("level_2_start"));
}

TEST(ScreenSession, TheCompleteScreenShowsTheNextButtonAfterTheWin) {
    test::TempFolder dir;
    // The same winning swipes as in the test above, but without the tap on nextButton and stopped
    // at frame 700, so the complete screen is still open when the state is dumped.
    const Session s = Play(dir, "loop", "30 swipe right\n300 swipe down\n", 700);
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.Screens(), (std::vector<std::string>{"Gameplay", "GlobalUI", "Complete"}));
    // The checks inside the loop run only for a button of this name. Without the flag a dump that
    // lacks the button would pass.
    bool next = false;
    for (const auto& b : s.state["buttons"]) {
        if (b["name"] != "nextButton") continue;
        next = true;
        EXPECT_EQ(b["screen"], "Complete");
        EXPECT_GT(b["rect"][2].get<float>(), 100.f);  // [x, y, w, h] in window pixels
    }
    EXPECT_TRUE(next) << s.state.dump();
}

TEST(ScreenSession, ACrashShowsTheReviveCountdownAndWhenItRunsOutTheLevelStartsAgain) {
    test::TempFolder dir;
    // The dump shows only the end of a run, so each moment needs a run of its own: 400 frames end
    // inside the countdown, 1000 frames end after it has run out.
    const Session during = Play(dir, "crash", "30 key Right\n", 400);
    ASSERT_EQ(during.status, 0) << during.log;
    EXPECT_EQ(during.state["state"], "lose");
    // The steering key started the level, so the home screen left with it.
    EXPECT_EQ(during.Screens(), (std::vector<std::string>{"Gameplay", "GlobalUI", "Revive"}));

    // A fresh folder keeps the save and the analytics of the first run out of the exact counts
    // below.
    test::TempFolder again;
    const Session after = Play(again, "crash", "30 key Right\n", 1000);
    ASSERT_EQ(after.status, 0) << after.log;
    EXPECT_EQ(after.state["state"], "play");
    EXPECT_EQ(after.Screens(), kHomeOverLevel);
    // One start is the first load and the other the restart after the countdown, with a single
    // failure between them.
    EXPECT_EQ(after.Count("level_1_start"), 2u);
    EXPECT_EQ(after.Count("level_1_failed"), 1u);
}

TEST(ScreenSession, SettingsSwitchSoundAndVibrationAndATapOnAControlLeavesHomeOpen) {
    test::TempFolder dir;
    // Sound twice within 2 s: two switches, one event.
    const Session s = Play(
        dir, "crash", "120 tap Toggle\n160 tap sfxToggle\n170 tap sfxToggle\n180 tap vibrateToggle\n", 200);
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.Screens(), kHomeOverLevel);
    const nlohmann::json prefs = nlohmann::json::parse(test::ReadText(dir / "data/prefs.json"));
    // Sound begins switched on, so two taps lead through 0 back to 1, while the single tap on
    // vibration leaves 0.
    EXPECT_EQ(prefs["OPTION_SFX"], 1);
    EXPECT_EQ(prefs["OPTION_VIBRATION"], 0);
    EXPECT_EQ(s.Count("settings_sound_off"), 1u);
    // The second switch did change the preference, but it came too soon after the first one to
    // send an event of its own.
    EXPECT_EQ(s.Count("settings_sound_on"), 0u);
    EXPECT_EQ(s.Count("settings_vibrate_off"), 1u);
}

TEST(ScreenSession, BackOnHomeAsksWhetherToLeaveAndBackAgainStays) {
    test::TempFolder dir;
    const Session asked = Play(dir, "crash", "120 key back\n", 200);
    ASSERT_EQ(asked.status, 0) << asked.log;
    // The last name in the list is the screen on top, here the popup that the back key opened.
    EXPECT_EQ(asked.Screens().back(), "Exit");
    test::TempFolder stay;
    const Session stayed = Play(stay, "crash", "120 key back\n200 key back\n", 260);
    EXPECT_EQ(stayed.Screens(), kHomeOverLevel);
    test::TempFolder leave;
    const Session left = Play(leave, "crash", "120 key back\n200 tap Exit\n", 400);
    ASSERT_EQ(left.status, 0) << left.log;
    // The run was allowed 400 frames. A smaller count in the dump, together with status 0, means
    // that the tap on Exit ended the program in the regular way and the state was still written.
    EXPECT_LT(left.state["frames"].get<int>(), 400);  // the game quit
}

// The other scripts depend on this: a tap that finds no button must end the run with a failure, or
// a test could go on and pass without having pressed anything. Here home is open, and nextButton
// belongs to the complete screen.
TEST(ScreenSession, TappingAButtonThatIsNotThereFailsTheRunNamingIt) {
    test::TempFolder dir;
    const Session s = Play(dir, "crash", "120 tap nextButton\n", 150);
    EXPECT_EQ(s.status, 3);
    EXPECT_NE(s.log.find("no visible button named 'nextButton'"), std::string::npos) << s.log;
}

TEST(ScreenSession, ThreeHundredCoinsBuyARandomSkinInTheShopAndTheLevelStartsWithIt) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    const auto saved = Orvo::SaveFile::Write(
        dir / "data/save.dat",
        R"({"nCoins": 300, "characterSkin": "Hen", "characterSkins": ["Hen"], "level": 1})",
        Orvo::SaveSettings{}.passPhrase);
    ASSERT_FALSE(saved) << *saved;
    const Session s = Play(dir, "loop", "30 tap shopButton\n90 tap unlockRandomButton\n", 300);
    ASSERT_EQ(s.status, 0) << s.log;
    const auto& profile = s.state["profile"];
    // A second skin costs 120, so 300 - 120 = 180 coins are left.
    EXPECT_EQ(profile["nCoins"], 180);
    ASSERT_EQ(profile["characterSkins"].size(), 2u);
    // The skin is drawn at random, so its name is taken from the profile, where it stands after
    // the Hen of the save, and the later checks are built from that name.
    const std::string bought = profile["characterSkins"][1];
    EXPECT_EQ(profile["characterSkin"], bought);
    EXPECT_EQ(s.Screens(), kHomeOverLevel) << "the level was loaded again";
    EXPECT_EQ(s.state["leaderModel"], bought);
    const size_t selected = s.analytics.find("\"character_select_shop_" + bought + "\"");
    // This has to stop the test when the event is missing, because the next check compares offsets
    // in the log as an order in time and needs a real one.
    ASSERT_NE(selected, std::string::npos) << s.analytics;
    EXPECT_LT(selected, s.analytics.find("\"skin_unlock_2\""));
    EXPECT_EQ(s.analytics.find("gun_select_"), std::string::npos) << "a purchase selects without it";
}

TEST(ScreenSession, TheShopOpenedAfterAWinIsAboveTheNewLevelsHomeAndClosingItLeavesHome) {
    // Taps Shop on the complete screen where the first test taps nextButton. The runs below share
    // these steps, and the closing step is appended to them.
    const std::string win = "30 swipe right\n300 swipe down\n700 tap Shop\n";
    test::TempFolder open;
    std::filesystem::create_directories(open / "data");
    ASSERT_FALSE(Orvo::SaveFile::Write(open / "data/save.dat", R"({"nCoins": 300, "level": 1})",
                                       Orvo::SaveSettings{}.passPhrase));
    const Session shown = Play(open, "loop", win, 780);
    ASSERT_EQ(shown.status, 0) << shown.log;
    EXPECT_EQ(shown.state["state"], "pause");
    EXPECT_EQ(shown.Screens().back(), "Shop");
    // The home screen's buttons would be over the shop's close button, and the back key would
    // ask whether to leave the game.
    for (const char* close : {"800 tap Close\n", "800 key back\n"}) {
        // Each way of closing starts again from its own save at level 1, because the script has to
        // win that level before it can reach the shop.
        test::TempFolder closed;
        std::filesystem::create_directories(closed / "data");
        ASSERT_FALSE(Orvo::SaveFile::Write(closed / "data/save.dat", R"({"nCoins": 300, "level": 1})",
                                           Orvo::SaveSettings{}.passPhrase));
        const Session left = Play(closed, "loop", win + close, 900);
        ASSERT_EQ(left.status, 0) << left.log;
        // After the back key this also shows that the press closed the shop and nothing more: had
        // home received it too, Exit would be on the list.
        EXPECT_EQ(left.Screens(), kHomeOverLevel) << close;
        EXPECT_EQ(left.state["state"], "play") << close;
    }
}

TEST(ScreenSession, TwoQuickTapsOnSelectChooseTheSkinOnceAndHomeShowsItsPicture) {
    test::TempFolder dir;
    WriteSave(dir,
              R"({"nCoins": 300, "characterSkin": "Hen", "characterSkins": ["Hen", "Fox"], "level": 1})");
    // The second tap comes 5 frames after the first, while Select can still be tapped, since a
    // missing button would fail the run. It is therefore the press itself that has to be ignored.
    const Session s = Play(dir, "loop", "30 tap shopButton\n90 tap Select\n95 tap Select\n", 250);
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.Screens(), kHomeOverLevel);
    EXPECT_EQ(s.state["leaderModel"], "Fox");
    EXPECT_EQ(s.Count("character_select_shop_Fox"), 1u);
    // The first load and the reload with the new skin make two starts. A third would mean that the
    // second tap had loaded the level once more.
    EXPECT_EQ(s.Count("level_1_start"), 2u) << "one reload";
    const nlohmann::json* shop = Button(s, "shopButton");
    ASSERT_NE(shop, nullptr) << s.state.dump();
    // A button without a picture yields an empty string here, so the check fails with a readable
    // message instead of an exception.
    EXPECT_EQ(shop->value("image", ""), "Sprites/Fox") << "the picture of the skin just selected";
}

// Only the screen on top takes the keys: home stays, and the leader does not set off under them.
TEST(ScreenSession, SteeringKeysLeaveHomeAndTheLevelAloneWhileTheShopOrAPopupIsOverHome) {
    // In the first case the shop is closed again after the key, so a press that was only held back
    // would show up afterwards. In the second the popup stays open to the end.
    const struct {
        const char* script;
        std::vector<std::string> screens;
    } cases[] = {
        {"30 tap shopButton\n100 key Right\n160 tap Close\n", kHomeOverLevel},
        {"120 tap Toggle\n160 tap Rate\n200 key Right\n", {"Gameplay", "GlobalUI", "Home", "Rate"}},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        WriteSave(dir, R"({"nCoins": 300, "level": 1})");
        const Session s = Play(dir, "crash", c.script, 300);
        ASSERT_EQ(s.status, 0) << s.log;
        EXPECT_EQ(s.Screens(), c.screens) << c.script;
        EXPECT_EQ(s.state["state"], "play") << c.script;
        // The state reads play even while home waits over a level, so it can't show whether the
        // leader moved. On this level the Right key leads to a crash, which makes the absence of a
        // failure the real proof.
        EXPECT_EQ(s.Count("level_1_failed"), 0u) << c.script;
    }
}

TEST(ScreenSession, TheRatingsTimedCloseLeavesTheExitPopupOpenedAfterIt) {
    test::TempFolder dir;
    // Two seconds after the rating, the exit popup that back opened is still up.
    const Session s =
        Play(dir, "crash", "120 tap Toggle\n160 tap Rate\n200 tap Rate5\n230 tap thankButton\n260 key back\n",
             320);
    ASSERT_EQ(s.status, 0) << s.log;
    // The thank button closes the rating before its timer runs out, and back then opens Exit. When
    // the timer fires it may close only the rating: closing whatever is on top would take Exit
    // away.
    EXPECT_EQ(s.Screens(), (std::vector<std::string>{"Gameplay", "GlobalUI", "Home", "Exit"}));
    EXPECT_EQ(s.Count("rate_select_5"), 1u);
}

TEST(ScreenSession, TheSocialButtonOpensTheWebPageOnceWhereNoAppTakesTheAppLink) {
    test::TempFolder dir;
    const Session s = Play(dir, "crash", "120 tap Toggle\n160 tap fbButton\n", 200);
    ASSERT_EQ(s.status, 0) << s.log;
    std::vector<std::string> opened;
    std::istringstream log(s.log);
    for (std::string line; std::getline(log, line);) {
        // The text is cut from the marker on, so whatever the log puts before it on the line
        // doesn't matter.
        if (line.find("Open URL: ") != std::string::npos)
            opened.push_back(line.substr(line.find("Open URL: ")));
    }
    // Comparing the whole list makes a second opening fail as well, whether of the app link or of
    // the same page again.
    EXPECT_EQ(opened, std::vector<std::string>{"Open URL: https://www.facebook.com/orvo.game"});
    EXPECT_EQ(s.Count("button_click_facebook"), 1u);
}

}  // namespace
#endif
