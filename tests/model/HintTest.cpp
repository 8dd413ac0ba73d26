// Hints are proven: followed from any position that has a win, they lead to one; where none is
// left they say so; and the game's own position gives the hint a fresh play of the same swipes does.
#include "model/HintSearch.h"
#include "model/PlayAdvisor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "gameplay/PlaySession.h"
#include "level/LevelFile.h"

namespace Orvo {
namespace {

// The shipped level with the most nodes.
std::filesystem::path LargestShippedLevel() {
    std::filesystem::path largest;
    size_t nodes = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ORVO_SOURCE_ASSETS) + "/Levels")) {
        const size_t n = LevelFile::Load(entry.path()).nodes.size();
        if (n > nodes) std::tie(nodes, largest) = std::tie(n, entry.path());
    }
    return largest;
}

// Follows hints from `at` to the end: true for a win, false for a crash or a hint that takes no road.
bool FollowHints(LevelPlay& play, LevelPlay::Snapshot at) {
    for (int swipes = 0; swipes < 500; ++swipes) {
        const Hint hint = FindHint(play, at);
        if (hint.verdict != Verdict::Winnable) return false;
        play.Restore(at);
        const Choice* road = play.Pick(hint.direction);
        if (!road) return false;
        const LevelPlay::Arrival arrival = play.Travel(*road);
        if (arrival == LevelPlay::Arrival::Win) return true;
        if (arrival != LevelPlay::Arrival::Waiting) return false;
        at = play.Save();
    }
    return false;
}

TEST(Hint, FollowedFromPositionsAlongTheWinAndRandomPlaysItWinsWhereverAWinIsLeft) {
    LevelPlay play(LevelFile::Load(LargestShippedLevel()));
    const LevelPlay::Snapshot start = play.Save();
    const Solution solution = Solve(play);
    ASSERT_EQ(solution.verdict, Verdict::Winnable);

    // Every position along the shortest win still has one.
    play.Restore(start);
    for (const Swiper::Direction swipe : solution.swipes) {
        const LevelPlay::Snapshot at = play.Save();
        EXPECT_TRUE(FollowHints(play, at));
        play.Restore(at);
        if (play.Travel(*play.Pick(swipe)) != LevelPlay::Arrival::Waiting) break;
    }

    // Random roads until the play ends: from every position on the way the hint is decided, one
    // without a win agrees with the whole search, and followed from every fourth it wins.
    std::mt19937 random(7);
    int winnable = 0;
    for (int game = 0; game < 8; ++game) {
        LevelPlay::Snapshot at = start;
        for (int swipes = 0; swipes < 30; ++swipes) {
            const Hint hint = FindHint(play, at);
            ASSERT_NE(hint.verdict, Verdict::Unknown);
            if (hint.verdict == Verdict::Winnable) {
                ++winnable;
                if (swipes % 4 == 0) {
                    EXPECT_TRUE(FollowHints(play, at)) << "game " << game << " swipe " << swipes;
                }
            } else {
                EXPECT_EQ(hint.direction, Swiper::Direction::None);
                play.Restore(at);
                EXPECT_EQ(Solve(play).verdict, Verdict::Unwinnable) << "game " << game;
            }
            play.Restore(at);
            const std::vector<Swiper::Direction> roads = OpenRoads(play);
            if (roads.empty() ||
                play.Travel(*play.Pick(roads[random() % roads.size()])) != LevelPlay::Arrival::Waiting)
                break;
            at = play.Save();
        }
    }
    EXPECT_GT(winnable, 0);
}

TEST(Hint, APositionWithNoWinLeftSaysSo) {
    // An egg no road leads to: no win from the start.
    LevelPlay play(LevelFile::Load(test::LevelPath("unreachable_egg")));
    const Hint hint = FindHint(play, play.Save());
    EXPECT_EQ(hint.verdict, Verdict::Unwinnable);
    EXPECT_EQ(HintJson(hint), nlohmann::json::parse(R"({"direction": null, "winnable": false})"));
}

// The game's controller asks from its own character and level, which are not the solver's: the
// position is carried over by node, path, trail, chain and eggs.
TEST(Hint, TheGamesOwnPositionGivesTheHintOfAFreshPlayOfTheSameSwipes) {
    for (const Swiper::Direction first : {Swiper::Direction::Down, Swiper::Direction::Right}) {
        test::PlaySession game("two_loops", {}, {}, {.advice = std::make_shared<SolverAdvice>()});
        const engine::Vec2 drag =
            first == Swiper::Direction::Down ? engine::Vec2(0.f, -200.f) : engine::Vec2(200.f, 0.f);
        game.Drag(drag);
        game.WaitForStop();
        ASSERT_TRUE(game.gameplay().CanHint()) << SwipeName(first);
        const Hint inGame = game.gameplay().AskHint();

        LevelPlay fresh(LevelFile::Load(test::LevelPath("two_loops")));
        ASSERT_EQ(fresh.Travel(*fresh.Pick(first)), LevelPlay::Arrival::Waiting);
        const Hint replayed = FindHint(fresh, fresh.Save());
        EXPECT_EQ(HintJson(inGame), HintJson(replayed)) << SwipeName(first);
        EXPECT_NE(inGame.verdict, Verdict::Unknown);
    }
}

}  // namespace
}  // namespace Orvo
