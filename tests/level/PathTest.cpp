/*
 * Checks the points a Path gets from its chain of edges, and the two helpers behind them:
 * Edge::GetHeight for ramps and LTurn for corners. Level::Init builds the paths, so most tests
 * only describe a level and compare the points. A path starts and ends 0.4 away from its end
 * nodes, and the level's y becomes z in its points. IsB and Fill then use the stored points from
 * either end, which takes extra care on a loop, where both ends are the same node.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "level/LTurn.h"
#include "level/Level.h"
#include "level/LevelTestData.h"

namespace Orvo {
namespace {

using test::MakeData;

void ExpectPoints(const std::vector<engine::Vec3>& actual, const std::vector<engine::Vec3>& expected) {
    // Guards the indexing below. It leaves only this helper, so the calling test carries on after
    // a mismatch.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-5f);
    }
}

TEST(Path, AFlatEdgeGivesItsTwoEndPoints) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}}, {{0, 1, 0, 0}}));
    const Path& path = *level.Paths().at(0);
    ExpectPoints(path.points, {{0.4f, 0, 0}, {3.6f, 0, 0}});
    EXPECT_NEAR(path.length, 3.2f, 1e-6f);
    // Both end directions point into the path, so they are opposite on a straight road.
    EXPECT_EQ(path.av, engine::Vec2(1, 0));
    EXPECT_EQ(path.bv, engine::Vec2(-1, 0));
}

// Each ramp covers 1.6 in five steps of 0.32, here from 0.4 to 2.0 and from 4.0 to 5.6. The level
// stretch between them needs no samples, which makes 12 points in all.
TEST(Path, ABridgeRampsUpAndDownOverFiveSamplesEach) {
    const float h = 2.f;
    Level level;
    level.Init(MakeData({{0, 0}, {6, 0}}, {{0, 1, h, 0}}));
    const Path& path = *level.Paths().at(0);
    const Edge& edge = *level.Edges()[0];
    std::vector<engine::Vec3> expected;
    for (float x : {0.4f, 0.72f, 1.04f, 1.36f, 1.68f, 2.0f, 4.0f, 4.32f, 4.64f, 4.96f, 5.28f, 5.6f}) {
        // The exact comparison holds because x is copied from the same literals. The two end
        // points are expected on the ground, without asking GetHeight.
        const bool ground = x == 0.4f || x == 5.6f;
        expected.push_back({x, ground ? 0.f : edge.GetHeight(x), 0.f});
    }
    ExpectPoints(path.points, expected);
    // Half of h is the full rise: with h = 2 the road's middle runs at height 1.
    EXPECT_NEAR(path.points[5].y, 0.5f * h, 1e-5f);
    EXPECT_NEAR(path.points[6].y, 0.5f * h, 1e-5f);
    EXPECT_NEAR(path.points[1].y, 0.058f * h, 1e-3f);
}

TEST(Path, ATunnelThroughANodePassedByReturnsToGroundBeforeIt) {
    Level level;
    level.Init(MakeData({{0, 0}, {0, 6}, {0, 10}}, {{0, 1, -1, 0}, {1, 2, 0, 0}}));
    const Path& path = *level.Paths().at(0);
    ASSERT_EQ(path.points.size(), 13u);  // start, 10 ramp samples, ground before node 1, end
    EXPECT_LT(path.points[3].y, 0.f);
    // Node 1 lies at z = 6, so the path is back on the ground at 5.6, 0.4 before it. The flat edge
    // after it adds only its end.
    ExpectPoints({path.points[11], path.points[12]}, {{0, 0, 5.6f}, {0, 0, 9.6f}});
}

TEST(Path, ARightAngleTurnIsAnEightPointArc) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}, {4, 4}}, {{0, 1, 0, 0}, {1, 2, 0, 0}}));
    ASSERT_EQ(level.Paths().size(), 1u);
    std::vector<engine::Vec3> expected{{0.4f, 0, 0}};
    // Centre (3.6, 0.4), from the corner - d1 * 0.4 to the corner + d2 * 0.4.
    for (int i = 0; i <= 7; ++i) {
        // Seven steps over a quarter turn give eight points: phi 0 is (3.6, 0), a quarter turn is
        // (4, 0.4).
        const float phi = float(std::numbers::pi) / 2.f / 7.f * float(i);
        expected.push_back({3.6f + 0.4f * std::sin(phi), 0.f, 0.4f - 0.4f * std::cos(phi)});
    }
    expected.push_back({4, 0, 3.6f});
    ExpectPoints(level.Paths()[0]->points, expected);
}

// The slots are there without any map builder, 2 + 3 for the chain. A negative egg count gives
// none instead of a huge size.
TEST(Path, EggSlotsCoverTheWholeChain) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}, {4, 4}}, {{0, 1, 0, 2}, {1, 2, 0, 3}}));
    EXPECT_EQ(level.Paths().at(0)->eggs.size(), 5u);
    Level none;
    none.Init(MakeData({{0, 0}, {4, 0}}, {{0, 1, 0, -2}}));
    EXPECT_TRUE(none.Paths().at(0)->eggs.empty());
}

// Node 0 starts a loop 0-1-2-3-0 and has a spur to node 4.
LevelData Loop() {
    // Node 0 has three roads, edges 0, 3 and 4, so paths end there; nodes 1 to 3 have two and are
    // passed through.
    return MakeData({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {-4, 0}},
                    {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 0, 0, 0}, {0, 4, 0, 0}});
}

TEST(Path, ALoopComparesDirectionsToTellItsEnds) {
    Level level;
    level.Init(Loop());
    ASSERT_EQ(level.Paths().size(), 2u);
    const Path& loop = *level.Paths()[0];
    const Node* n0 = level.Nodes()[0];
    EXPECT_EQ(loop.a, n0);
    EXPECT_EQ(loop.b, n0);
    // The direction in which the last edge leaves node 0, towards node 3.
    EXPECT_EQ(loop.bv, engine::Vec2(0, 1));
    const Choice& east = n0->choices[0];
    const Choice& north = n0->choices[1];
    // With the same node at both ends, the node alone decides nothing; the choice's direction is
    // compared with the path's end directions. East leads in at a, north at b.
    EXPECT_FALSE(loop.IsB(n0, east));
    EXPECT_TRUE(loop.IsB(n0, north));
    // Every edge of the loop carries it; the spur has a path of its own.
    for (int e = 0; e < 4; ++e) EXPECT_EQ(level.Edges()[e]->path, &loop);
    EXPECT_EQ(level.Edges()[4]->path, level.Paths()[1].get());
}

// Fill hands out the stored points in order when entered at a, reversed when entered at b, and
// returns the node at the far end.
TEST(Path, FillWalksEitherWay) {
    Level level;
    level.Init(Loop());
    const Path& loop = *level.Paths()[0];
    const Node* n0 = level.Nodes()[0];
    std::vector<engine::Vec3> forward, backward;
    EXPECT_EQ(loop.Fill(n0, n0->choices[0], [&](engine::Vec3 p) { forward.push_back(p); }), loop.b);
    EXPECT_EQ(loop.Fill(n0, n0->choices[1], [&](engine::Vec3 p) { backward.push_back(p); }), loop.a);
    EXPECT_EQ(forward, loop.points);
    EXPECT_EQ(backward, std::vector<engine::Vec3>(loop.points.rbegin(), loop.points.rend()));

    // On the loop both returned nodes are node 0, so a plain line is needed to show that the
    // opposite end comes back.
    Level line;
    line.Init(MakeData({{0, 0}, {4, 0}}, {{0, 1, 0, 0}}));
    const Path& p = *line.Paths()[0];
    const Node* b = line.Nodes()[1];
    EXPECT_TRUE(p.IsB(b, b->choices[0]));
    backward.clear();
    EXPECT_EQ(p.Fill(b, b->choices[0], [&](engine::Vec3 q) { backward.push_back(q); }), line.Nodes()[0]);
    EXPECT_EQ(backward, (std::vector<engine::Vec3>{{3.6f, 0, 0}, {0.4f, 0, 0}}));
}

TEST(EdgeHeight, IsHalfTheHeightOverTheMiddleAndMirrorsAtTheFarEnd) {
    const float L = 10.f, h = 3.f;
    // With L = 10 the ramps end at 2 and 8, and everything between has the same height.
    for (float x : {2.01f, 3.f, 5.f, 7.f, 7.99f}) EXPECT_EQ(Edge::GetHeight(h, L, x), h * 0.5f) << x;
    for (float x : {0.72f, 1.2f, 1.9f})
        EXPECT_NEAR(Edge::GetHeight(h, L, x), Edge::GetHeight(h, L, L - x), 1e-5f);
    EXPECT_NEAR(Edge::GetHeight(h, L, 0.72f) / h, 0.058f, 1e-3f);
    EXPECT_NEAR(Edge::GetHeight(h, L, 2.f), h * 0.5f, 1e-6f);
    // This form takes a position from 0 to 1 instead of a distance: half of h at 0.5, and equal
    // heights at both ends.
    EXPECT_NEAR(Edge::GetHeight(0.5f, h), h * 0.5f, 1e-6f);
    EXPECT_NEAR(Edge::GetHeight(0.f, h), Edge::GetHeight(1.f, h), 1e-7f);
    // The form with points measures the distance from the start itself: from (1, 1) to (1, 2.72)
    // is 1.72.
    EXPECT_EQ(Edge::GetHeight(engine::Vec2(1, 1), h, L, engine::Vec2(1, 2.72f)),
              Edge::GetHeight(h, L, 1.72f));
}

TEST(LTurn, ArcRunsFromBeforeTheCornerToAfterItEitherWay) {
    // One left and one right turn, as the arc's centre changes sides with d2.
    for (engine::Vec2 d2 : {engine::Vec2(0, 1), engine::Vec2(0, -1)}) {
        std::vector<engine::Vec2> pts;
        LTurn::MakePoints({1, 0}, d2, {5, 5}, [&](engine::Vec2 p) { pts.push_back(p); });
        ASSERT_EQ(pts.size(), 8u);
        EXPECT_NEAR(glm::distance(pts.front(), engine::Vec2(4.6f, 5)), 0.f, 1e-6f);
        EXPECT_NEAR(glm::distance(pts.back(), engine::Vec2(5, 5) + d2 * 0.4f), 0.f, 1e-6f);
        // For d2 = (0, 1) this is (4.6, 5.4), which is 0.4 from both ends of the arc; each point
        // between must keep that distance.
        const engine::Vec2 centre = engine::Vec2(5, 5) + (d2 - engine::Vec2(1, 0)) * 0.4f;
        for (engine::Vec2 p : pts) EXPECT_NEAR(glm::distance(p, centre), 0.4f, 1e-6f);
    }
}

}  // namespace
}  // namespace Orvo
