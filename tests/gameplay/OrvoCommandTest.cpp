// The orvo program run headless on a level file with a script, judged by its state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

// Each test runs the real executable in a temporary folder that holds its script, save data, log
// and state dump, then checks what the process left behind. Play builds the command, waits for it
// to finish and reads the dump back, so nothing is shared with the test's own process.
struct ProgramRun {
    int status;
    nlohmann::json state;
};

// The status is what std::system returns, not a decoded exit code, so tests only tell zero from
// nonzero. Errors go to log.txt in the same folder, where a failing test can print them.
ProgramRun Play(const test::TempFolder& dir, const std::string& level, const std::string& script,
                int frames) {
    const auto scriptFile = dir / "input.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the program starts.
    std::ofstream(scriptFile) << script;
    const auto dump = dir / "state.json";
    const std::string command = std::string(ORVO_GAME_PROGRAM) + " --headless --seed 3 --data-dir " +
                                (dir / "data").string() + " --frames " + std::to_string(frames) +
                                " --level " + std::string(ORVO_TEST_DATA) + "/levels/" + level +
                                ".json --input " + scriptFile.string() + " --dump-state " + dump.string() +
                                " 2>" + (dir / "log.txt").string();
    ProgramRun run{std::system(command.c_str()), {}};
    std::ifstream in(dump);
    // Without a dump the state stays null, which the bad level test relies on. Parsing does not
    // throw: malformed text gives a discarded value, which is not null.
    if (in) run.state = nlohmann::json::parse(in, nullptr, false);
    return run;
}

TEST(OrvoCommand, PlaysALevelFileToAWinWithFingerSwipes) {
    test::TempFolder dir;
    const ProgramRun run = Play(
        dir, "loop", "# round the loop, then down the start road\n30 swipe right\n300 swipe down\n", 600);
    // This must stop the test on failure, since indexing a null state below would throw.
    ASSERT_EQ(run.status, 0) << test::ReadText(dir / "log.txt");
    EXPECT_EQ(run.state["state"], "win");
    // Five eggs round the loop and one on the start road make six, so none is left and the tail
    // has six animals.
    EXPECT_EQ(run.state["eggCount"], 0);
    EXPECT_EQ(run.state["levelEggCount"], 6);
    EXPECT_EQ(run.state["tail"], 6);
    EXPECT_EQ(run.state["bonus"], false);
    EXPECT_EQ(run.state["earnedCoins"], 0);
    EXPECT_EQ(run.state["node"], 4);
    EXPECT_EQ(run.state["frames"], 600);
    EXPECT_EQ(run.state["leader"].size(), 3u);
    // The win advanced the live profile, and the save file says the same.
    EXPECT_EQ(run.state["profile"]["level"], 2);
    EXPECT_EQ(run.state["profile"]["characterSkin"], "Hen");
    EXPECT_EQ(run.state["profile"]["characterSkins"], nlohmann::json::array({"Hen"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "data/save.dat"));
    const std::string log = test::ReadText(dir / "data/analytics.log");
    EXPECT_LT(log.find("level_1_start"), log.find("level_1_complete"));
}

TEST(OrvoCommand, ACrashAtTheCrossingIsALoss) {
    test::TempFolder dir;
    const ProgramRun run = Play(dir, "crash", "30 key Right\n", 400);
    ASSERT_EQ(run.status, 0) << test::ReadText(dir / "log.txt");
    EXPECT_EQ(run.state["state"], "lose");
    EXPECT_EQ(run.state["node"], 0);
    // All 16 eggs on the loop have joined the tail when the leader comes back to node 0.
    EXPECT_EQ(run.state["tail"], 16);
}

TEST(OrvoCommand, ABadLevelFileIsNamedAndNothingRuns) {
    test::TempFolder dir;
    const ProgramRun run = Play(dir, "bad_edge", "", 10);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(test::ReadText(dir / "log.txt").find("bad_edge"), std::string::npos);
    // No dump may be written either: a state here would mean the program had run on without its
    // level.
    EXPECT_TRUE(run.state.is_null());
}

}  // namespace
#endif
