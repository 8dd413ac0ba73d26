// Random playouts against the exact odds of a random player, worked out by trying every road at
// every intersection from a fresh start: the share matches within sampling error, the same seed
// plays the same, and many won playouts in a row each start from a fresh level.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/PlaySession.h"
#include "level/LevelFile.h"
#include "model/LevelSolver.h"
#include "model/RandomPlayouts.h"

namespace Orvo {
namespace {

// The chance that uniform picks among the open roads, replayed from a fresh start, win after
// `before` swipes; `depth` swipes more at most.
double WinChance(const LevelData& data, std::vector<Swiper::Direction>& before, int depth) {
    LevelPlay play(data);
    for (Swiper::Direction swipe : before) play.Travel(*play.Pick(swipe));
    const std::vector<Swiper::Direction> roads = OpenRoads(play);
    if (depth == 0 || roads.empty()) return 0.;
    double chance = 0.;
    for (Swiper::Direction road : roads) {
        LevelPlay once(data);
        for (Swiper::Direction swipe : before) once.Travel(*once.Pick(swipe));
        const LevelPlay::Arrival arrival = once.Travel(*once.Pick(road));
        if (arrival == LevelPlay::Arrival::Win) chance += 1.;
        if (arrival != LevelPlay::Arrival::Waiting) continue;
        before.push_back(road);
        chance += WinChance(data, before, depth - 1);
        before.pop_back();
    }
    return chance / double(roads.size());
}

TEST(RandomPlayouts, WinAsOftenAsARandomPlayerWouldWithTheSameSeedPlayingTheSame) {
    for (const char* level : {"crash"}) {
        SCOPED_TRACE(level);
        const LevelData data = LevelFile::Load(test::LevelPath(level));
        std::vector<Swiper::Direction> none;
        const double exact = WinChance(data, none, 4);  // no play of these lasts longer
        ASSERT_GT(exact, 0.);
        ASSERT_LT(exact, 1.);
        RandomPlayouts playouts(data, {.playouts = 200, .seed = 3});
        EXPECT_FALSE(playouts.Step(50));
        EXPECT_EQ(playouts.Played(), 50);
        EXPECT_TRUE(playouts.Step(1000));
        EXPECT_EQ(playouts.Played(), 200);
        // Four standard deviations of a share of 200 playouts.
        EXPECT_NEAR(playouts.Share(), exact, 4. * std::sqrt(exact * (1. - exact) / 200.));
        EXPECT_EQ(RandomWin(data, {.playouts = 200, .seed = 3}), playouts.Share());
    }
}

TEST(RandomPlayouts, ALevelNoRoadLosesIsWonEveryTime) {
    const LevelData data = LevelFile::Load(test::LevelPath("loop"));
    RandomPlayouts playouts(data, {.playouts = 30});
    playouts.Step(30);
    EXPECT_EQ(playouts.Wins(), 30);
    EXPECT_EQ(playouts.Share(), 1.);
}

}  // namespace
}  // namespace Orvo
