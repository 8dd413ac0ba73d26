// Stars and hints as a player meets them, run by the orvo program headless with scripts: the stars
// a win earns kept in the save, and the hint button's answer, price and offer where no win is left.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "ProgramSession.h"
#include "data/SaveFile.h"
#include "data/SaveSettings.h"

#if defined(ORVO_GAME_PROGRAM) && defined(ORVO_LEVEL_TOOL)
namespace {

using test::Play;
using test::Session;

// What orvo-level prints for `arguments`, parsed.
nlohmann::json LevelTool(const std::string& arguments) {
    const std::string command = std::string(ORVO_LEVEL_TOOL) + " " + arguments + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    while (out && fgets(buffer, sizeof buffer, out.get())) text += buffer;
    return nlohmann::json::parse(text, nullptr, false);
}

std::string Level(const std::string& name) {
    return std::string(ORVO_TEST_DATA) + "/levels/" + name + ".json";
}

TEST(StarsSession, AWinInParEarnsThreeStarsKeptAfterARestart) {
    // The catalogue's first level, won by its solver's script.
    const nlohmann::json solved =
        LevelTool("solve " + std::string(ORVO_SOURCE_ASSETS) + "/Levels/lv001.json");
    ASSERT_TRUE(solved.is_object());
    test::TempFolder dir;
    const int end = solved["frames"].get<int>() + 240;
    const Session won = Play(dir, "", solved["input"].get<std::string>(), end);
    ASSERT_EQ(won.status, 0) << won.log;
    EXPECT_EQ(won.state["state"], "win");
    EXPECT_EQ(won.state["par"], solved["swipes"]);
    EXPECT_EQ(won.state["earnedStars"], 3);
    // The next start reads them from the save.
    const Session again = Play(dir, "", "", 5);
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_EQ(again.state["profile"]["stars"], nlohmann::json::parse(R"({"lv001": 3})"));
}

TEST(StarsSession, MoreSwipesThanParEarnTwoAndAReviveOne) {
    struct Case {
        const char* level;
        const char* script;
        int frames;
        int stars;
    };
    const Case cases[] = {
        // Round the loop once more than needed, then down the start road.
        {"loop", "30 swipe right\n300 swipe right\n570 swipe down\n", 900, 2},
        // The crash, a watched video, then the shortest win from the start.
        {"crash", "30 key Right\n400 tap Revive\n1020 tap closeAdButton\n1060 swipe up\n1200 swipe down\n",
         1500, 1},
    };
    for (const Case& c : cases) {
        test::TempFolder dir;
        const Session s = Play(dir, c.level, c.script, c.frames);
        ASSERT_EQ(s.status, 0) << c.level << "\n" << s.log;
        EXPECT_EQ(s.state["state"], "win") << c.level;
        EXPECT_EQ(s.state["earnedStars"], c.stars) << c.level;
        EXPECT_EQ(s.state["profile"]["stars"][c.level], c.stars) << c.level;
    }
}

TEST(HintSession, TheHintMatchesTheToolAndCostsCoinsOrAVideo) {
    struct Case {
        int coins;
        const char* after;  // what follows the tap on the hint button
        int coinsLeft;
    };
    const Case cases[] = {{100, "", 70}, {10, "700 tap closeAdButton\n", 10}};
    for (const Case& c : cases) {
        test::TempFolder dir;
        WriteSave(dir, R"({"nCoins":)" + std::to_string(c.coins) + R"(,"level":1})");
        const Session s = Play(dir, "two_loops", std::string("30 swipe down\n200 tap hintButton\n") + c.after,
                               760, {{"ads.json", R"({"rewarded": {"adSeconds": 0.5}})"}});
        ASSERT_EQ(s.status, 0) << c.coins << "\n" << s.log;
        EXPECT_EQ(s.state["hint"], LevelTool("hint " + Level("two_loops") + " down")) << c.coins;
        EXPECT_EQ(s.state["profile"]["nCoins"], c.coinsLeft) << c.coins;
        EXPECT_EQ(s.Count("hint_used"), 1u) << c.coins;
    }
}

TEST(HintSession, WhereNoWinIsLeftItSaysSoForFreeAndOffersTheReviveOrARestart) {
    test::TempFolder dir;
    WriteSave(dir, R"({"nCoins":100,"level":1})");
    // An egg no road leads to; the first tap on the level closes the home screen.
    const std::string script = "100 tap 500 500\n140 tap hintButton\n";
    const Session s = Play(dir, "unreachable_egg", script, 170);
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.state["hint"], nlohmann::json::parse(R"({"direction": null, "winnable": false})"));
    EXPECT_EQ(s.state["profile"]["nCoins"], 100);
    EXPECT_EQ(s.Count("hint_used"), 0u);
    std::vector<std::string> buttons;
    for (const nlohmann::json& b : s.state["buttons"]) buttons.push_back(b["name"]);
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "hintReviveButton"), buttons.end()) << s.state.dump();
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "hintRestartButton"), buttons.end());
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "hintButton"), buttons.end());

    // Restarting plays the level afresh.
    test::TempFolder restart;
    WriteSave(restart, R"({"nCoins":100,"level":1})");
    const Session again = Play(restart, "unreachable_egg", script + "180 tap hintRestartButton\n", 260);
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_EQ(again.state["state"], "play");
    EXPECT_EQ(again.state["tail"], 0);
    EXPECT_EQ(again.Count("level_1_start"), 2u);
}

}  // namespace
#endif
