// orvo-level solve against the game itself: its fewest swipes match trying every swipe sequence
// from a fresh start, an egg nothing reaches makes a level unwinnable, and the bound is reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "gameplay/PlaySession.h"

#ifdef ORVO_LEVEL_TOOL
namespace Orvo {
namespace {

struct SolverRun {
    int exit;
    std::vector<nlohmann::json> results;  // one per line printed
};

SolverRun Solve(const std::string& arguments) {
    const ::test::TempFolder dir;
    const auto out = dir / "out.json";
    const std::string command =
        std::string(ORVO_LEVEL_TOOL) + " solve " + arguments + " >" + out.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    SolverRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) run.results.push_back(nlohmann::json::parse(line));
    return run;
}

// Screen drags that swipe left, right, up and down.
const engine::Vec2 kDrags[] = {{-200.f, 0.f}, {200.f, 0.f}, {0.f, 200.f}, {0.f, -200.f}};

enum class Ending { Waiting, Won, Over };

// Plays `swipes` (indices into kDrags) from a fresh start with finger drags. Over: a crash, or a
// swipe that no road takes (a sequence with one is never the shortest).
Ending PlayFromStart(const std::string& level, const std::vector<int>& swipes) {
    test::PlaySession play(level);
    for (int swipe : swipes) {
        play.Drag(kDrags[swipe]);
        if (play.character().state() == Character::State::Waiting) return Ending::Over;
        play.WaitForStop();
        if (play.phase() == Gameplay::Phase::Win) return Ending::Won;
        if (play.character().state() != Character::State::Waiting) return Ending::Over;
    }
    return Ending::Waiting;
}

// The fewest swipes of a win found by trying every sequence, shortest first; -1 if none is at
// most `longest` swipes long.
int FewestSwipesByTrying(const std::string& level, int longest) {
    std::vector<std::vector<int>> waiting{{}};
    for (int length = 1; length <= longest; ++length) {
        std::vector<std::vector<int>> next;
        for (const auto& before : waiting) {
            for (int swipe = 0; swipe < 4; ++swipe) {
                std::vector<int> swipes = before;
                swipes.push_back(swipe);
                const Ending ending = PlayFromStart(level, swipes);
                if (ending == Ending::Won) return length;
                if (ending == Ending::Waiting) next.push_back(std::move(swipes));
            }
        }
        waiting = std::move(next);
    }
    return -1;
}

TEST(LevelSolver, FindsTheFewestSwipesThatTryingEverySequenceFinds) {
    for (const char* level : {"loop", "crash", "order"}) {
        SCOPED_TRACE(level);
        const SolverRun run = Solve(test::LevelPath(level));
        ASSERT_EQ(run.exit, 0);
        ASSERT_EQ(run.results.size(), 1u);
        const nlohmann::json& result = run.results[0];
        EXPECT_EQ(result["winnable"], true);
        EXPECT_EQ(result["fewest"], true);
        EXPECT_EQ(result["directions"].size(), result["swipes"]);
        EXPECT_EQ(int(result["swipes"]), FewestSwipesByTrying(level, 4));
        EXPECT_NE(result["input"].get<std::string>().find(" swipe "), std::string::npos);
    }
}

// 40 nodes, 32 paths and 57 eggs: far too many states to prove the fewest swipes of, but a win
// is found, and played again to one, well within the default bound.
TEST(LevelSolver, ProvesALevelOfFortyNodesWinnableWithinItsDefaultBound) {
#ifdef ORVO_SANITIZED
    GTEST_SKIP() << "twenty thousand states take minutes under the sanitizers";
#endif
    const SolverRun run = Solve(test::LevelPath("grid40"));
    ASSERT_EQ(run.exit, 0);
    ASSERT_EQ(run.results.size(), 1u);
    const nlohmann::json& result = run.results[0];
    EXPECT_EQ(result["winnable"], true);
    EXPECT_LT(int(result["firstWinStates"]), 2000);
    EXPECT_LE(int(result["states"]), 20000);
}

TEST(LevelSolver, AnEggNoRoadReachesMakesALevelUnwinnable) {
    const SolverRun run = Solve(test::LevelPath("unreachable_egg") + " " + test::LevelPath("loop"));
    EXPECT_EQ(run.exit, 1);
    ASSERT_EQ(run.results.size(), 2u);
    EXPECT_EQ(run.results[0]["winnable"], false);
    EXPECT_TRUE(run.results[0]["swipes"].is_null());
    EXPECT_EQ(run.results[0]["states"], 0);  // no road leads there: proven without playing
    EXPECT_EQ(run.results[1]["winnable"], true);
}

TEST(LevelSolver, SaysUnknownAtItsBound) {
    const SolverRun run = Solve("--max-states 1 " + test::LevelPath("order"));
    EXPECT_EQ(run.exit, 1);
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results[0]["winnable"], "unknown");
    EXPECT_EQ(run.results[0]["bound"], 1);
}

TEST(LevelSolver, ABadFileOrOptionExitsWithTwo) {
    EXPECT_EQ(Solve(test::LevelPath("bad_edge")).exit, 2);
    EXPECT_EQ(Solve("--max-states 0 " + test::LevelPath("loop")).exit, 2);
    EXPECT_EQ(Solve("").exit, 2);
}

}  // namespace
}  // namespace Orvo
#endif
