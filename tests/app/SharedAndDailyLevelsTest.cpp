// The game started as a player starts it, on today's level or on a link: the daily button opens
// the very file made for the date, a level's link plays that level, and a link that cannot be
// played is refused with a message naming it while the game goes on with the player's own level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "gameplay/LevelLink.h"
#include "level/LevelFile.h"
#include "model/DailyLevel.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

namespace fs = std::filesystem;

// Runs the real program as a child process through the shell. The folder lives as long as one
// test, so several starts within a test share the saved data and append to the same log.
class StartedGame : public ::testing::Test {
protected:
    // One headless start for `frames` frames with `options`; its state dump at the end.
    nlohmann::json Start(int frames, const std::string& options, const std::string& script = "") {
        // The options go into the command unquoted, so a caller has to quote whatever the shell
        // would interpret.
        const fs::path dump = dir / "state.json", input = dir / "input.txt";
        // Without this, a start that wrote no dump would be judged by the dump of the start before
        // it.
        fs::remove(dump);
        // The temporary stream closes at the end of the statement, so the script is on disk before
        // the program runs. An empty script still leaves a file for --input to open.
        std::ofstream(input) << script;
        const std::string command = std::string(ORVO_GAME_PROGRAM) + " --headless --seed 3 --data-dir " +
                                    (dir / "data").string() + " --frames " + std::to_string(frames) + " " +
                                    options + " --input " + input.string() + " --dump-state " +
                                    dump.string() + " 2>>" + (dir / "log.txt").string();
        EXPECT_EQ(std::system(command.c_str()), 0) << test::ReadText(dir / "log.txt");
        std::ifstream in(dump);
        // With exceptions turned off, a missing or broken dump comes back as a discarded value
        // instead of throwing.
        return nlohmann::json::parse(in, nullptr, false);
    }
    static std::string Shipped(const std::string& level) {
        return std::string(ORVO_SOURCE_ASSETS) + "/Levels/" + level + ".json";
    }

    test::TempFolder dir;
};

// The first start only looks at the home state; the second taps the button at frame 40 and has
// until frame 200 to open the level.
TEST_F(StartedGame, TheDailyButtonOpensTheFileMadeForTheDate) {
    const nlohmann::json home = Start(30, "--date 2027-01-07");
    EXPECT_EQ(home["daily"], (nlohmann::json{{"today", "2027-01-07"}, {"streak", 0}, {"wonToday", false}}));
    const nlohmann::json state = Start(200, "--date 2027-01-07", "40 tap dailyButton\n");
    EXPECT_EQ(state["state"], "play");
    ASSERT_TRUE(state.contains("chosenLevel")) << state.dump();
    EXPECT_EQ(state["chosenLevel"]["kind"], "daily");
    EXPECT_EQ(state["chosenLevel"]["date"], "2027-01-07");
    // Builds the level for the same date inside the test and compares digests, which ties the
    // game's choice to the generator and not just to the date.
    const std::optional<Orvo::DailyLevel> made =
        Orvo::MakeDailyLevel(*Orvo::CalendarDay::Parse("2027-01-07"));
    ASSERT_TRUE(made);
    EXPECT_EQ(state["chosenLevel"]["digest"], made->digest);
    EXPECT_EQ(state["profile"]["level"], 1);
}

// Plays one level twice, once from its link and once from its file. Seed and frame count are the
// same, so the egg counts, leader and node in both dumps have to agree.
TEST_F(StartedGame, ALevelsLinkPlaysThatLevel) {
    const std::string link = Orvo::LevelLink(Orvo::LevelFile::Load(Shipped("lv050")));
    // The single quotes keep the shell from acting on characters of the link.
    const nlohmann::json linked = Start(120, "--open-link '" + link + "'");
    const nlohmann::json file = Start(120, "--level " + Shipped("lv050"));
    EXPECT_EQ(linked["state"], "play");
    EXPECT_EQ(linked["chosenLevel"]["kind"], "shared");
    EXPECT_FALSE(linked.contains("message")) << linked["message"];
    for (const char* key : {"levelEggCount", "eggCount", "leader", "node"})
        EXPECT_EQ(linked[key], file[key]) << key;
    EXPECT_NE(test::ReadText(dir / "data/analytics.log").find("shared_level_opened"), std::string::npos);
}

TEST_F(StartedGame, ALinkThatCannotBePlayedIsRefusedByNameAndTheGameGoesOn) {
    const std::string link = Orvo::LevelLink(Orvo::LevelFile::Load(Shipped("lv050")));
    const std::string unwinnable =
        Orvo::LevelLink(Orvo::LevelFile::Load(std::string(ORVO_TEST_DATA) + "/levels/unreachable_egg.json"));
    // The two links fail at different stages: half a link cannot be read back, while the other is
    // complete but holds a level without a solution.
    const std::pair<std::string, const char*> cases[] = {{link.substr(0, link.size() / 2), "cut short"},
                                                         {unwinnable, "cannot be won"}};
    for (const auto& [given, why] : cases) {
        SCOPED_TRACE(why);
        const nlohmann::json state = Start(60, "--open-link '" + given + "'");
        EXPECT_EQ(state["state"], "play");
        EXPECT_FALSE(state.contains("chosenLevel"));
        const std::string message = state.value("message", "");
        // The message shows the link in the form LinkForPlayers gives it, so the test looks for
        // that and not for the raw text.
        EXPECT_NE(message.find(Orvo::LinkForPlayers(given)), std::string::npos) << message;
        EXPECT_NE(message.find(why), std::string::npos) << message;
        EXPECT_EQ(state["profile"]["level"], 1);
    }
}

}  // namespace
#endif
