/*
 * Checks the placement rules of MapLayout on graphs made by Level::Init, with no engine or scene
 * involved. NodePiece picks a road piece and its turn from a node's roads, EdgePieces fills the
 * gap between two nodes, and EggPositions spreads eggs along a finished path. Node pieces reach
 * 0.4 from their centre, and that figure runs through the expected lengths here. An empty yaw,
 * scale or position means the piece keeps its default.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "level/Level.h"
#include "level/LevelTestData.h"
#include "level/MapLayout.h"

namespace Orvo {
namespace {

using test::MakeData;

// A node at the origin with one road towards each of `dirs` (unit steps times 4), in that order.
std::optional<RoadPiece> PieceFor(std::vector<engine::Vec2> dirs) {
    std::vector<engine::Vec2> nodes{{0, 0}};
    std::vector<EdgeData> edges;
    for (engine::Vec2 d : dirs) {
        // The size is read before the node is added, so it is the index that node is about to get:
        // 1 for the first road.
        edges.push_back({0, int(nodes.size()), 0, 0});
        nodes.push_back(d * 4.f);
    }
    Level level;
    level.Init(MakeData(nodes, edges));
    return MapLayout::NodePiece(*level.Nodes()[0]);
}

// A yaw of 90 carries +x to -y and -y to -x. The corner at rest joins px and ny, so turned by 90
// it joins ny and nx, as the table says.
TEST(MapLayout, NodePiecesAreTurnedToTheirRoads) {
    using K = RoadPieceKind;
    const engine::Vec2 px{1, 0}, nx{-1, 0}, py{0, 1}, ny{0, -1};
    struct Case {
        std::vector<engine::Vec2> dirs;
        K kind;
        // Left empty where the piece stands unturned. The comparison is between optionals, so a
        // yaw of 0 would not match an empty one.
        std::optional<float> yaw;
    };
    const Case cases[] = {
        {{}, K::End, {}},
        {{px}, K::End, {}},
        {{px, nx}, K::Straight, {}},
        {{py, ny}, K::Straight, 90.f},
        {{nx, ny}, K::Corner, 90.f},
        {{nx, py}, K::Corner, 180.f},
        {{px, py}, K::Corner, -90.f},
        {{px, ny}, K::Corner, {}},
        {{nx, py, ny}, K::T, 90.f},
        {{px, nx, py}, K::T, 180.f},
        {{px, py, ny}, K::T, -90.f},
        {{px, nx, ny}, K::T, {}},
        {{px, nx, py, ny}, K::Crossing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dirs.size() << " roads, kind " << int(c.kind));
        const auto piece = PieceFor(c.dirs);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->kind, c.kind);
        EXPECT_EQ(piece->yaw, c.yaw);
        // Only the straight is stretched: 0.8 along x is 0.4 to either side of the node.
        EXPECT_EQ(piece->scale.has_value(), c.kind == K::Straight);
        if (piece->scale) {
            EXPECT_EQ(*piece->scale, engine::Vec3(0.8f, 1, 1));
        }
    }
    // No piece has five arms, so the result is empty.
    EXPECT_FALSE(PieceFor({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}}));
}

TEST(MapLayout, OnlyJunctionsAndCrossingsCarryAMarker) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}, {-4, 0}, {0, 4}}, {{0, 1, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0}}));
    EXPECT_TRUE(MapLayout::HasDot(*level.Nodes()[0]));
    EXPECT_FALSE(MapLayout::HasDot(*level.Nodes()[1]));
}

TEST(MapLayout, AFlatEdgeIsOneStraightBetweenTheNodePieces) {
    Level level;
    // A height of 0.05 is below the flat limit, so no ramps appear.
    level.Init(MakeData({{2, 0}, {2, 5}}, {{0, 1, 0.05f, 0}}));
    const EdgeLayout layout = MapLayout::EdgePieces(*level.Edges()[0]);
    // The edge's object stands at the midpoint, with the level's y as the world's z.
    EXPECT_EQ(layout.position, engine::Vec3(2, 0, 2.5f));
    EXPECT_EQ(layout.yaw, 90.f);
    ASSERT_EQ(layout.pieces.size(), 1u);
    EXPECT_EQ(layout.pieces[0].kind, RoadPieceKind::Straight);
    // The length of 5 less 0.4 at each end.
    EXPECT_NEAR(layout.pieces[0].scale->x, 4.2f, 1e-6f);
    EXPECT_FALSE(layout.pieces[0].position);
}

// Ramp positions are relative to the edge's centre: 6 / 2 - 0.4 = 2.6 to either side. Both ends
// use the same ramp, the second turned by 180. The middle lies at half the height, above ground
// for a bridge and below for a tunnel.
TEST(MapLayout, BridgeAndTunnelHaveTwoRampsAndAMiddle) {
    for (float h : {1.f, -1.f}) {
        Level level;
        level.Init(MakeData({{0, 0}, {6, 0}}, {{0, 1, h, 0}}));
        const EdgeLayout layout = MapLayout::EdgePieces(*level.Edges()[0]);
        EXPECT_EQ(layout.yaw, 0.f);
        ASSERT_EQ(layout.pieces.size(), 3u);
        const RoadPieceKind ramp = h > 0 ? RoadPieceKind::BridgeRamp : RoadPieceKind::TunnelRamp;
        const RoadPiece &first = layout.pieces[0], &second = layout.pieces[1], &middle = layout.pieces[2];
        EXPECT_EQ(first.kind, ramp);
        EXPECT_NEAR(first.position->x, -2.6f, 1e-6f);
        EXPECT_FALSE(first.yaw);
        EXPECT_EQ(second.kind, ramp);
        EXPECT_NEAR(second.position->x, 2.6f, 1e-6f);
        EXPECT_EQ(second.yaw, 180.f);
        EXPECT_EQ(middle.kind, RoadPieceKind::Straight);
        EXPECT_EQ(middle.position, engine::Vec3(0, h * 0.5f, 0));
        EXPECT_NEAR(middle.scale->x, 2.f, 1e-6f);
    }
}

TEST(MapLayout, EggsAreSpreadEvenlyByArcLength) {
    // A path of length 8 (0.4 to 8.4), its eggs on the second of its two edges.
    Level level;
    // Three eggs cut the length of 8 into four gaps of 2, giving x = 2.4, 4.4 and 6.4. The first
    // lies on the edge that has no eggs of its own: they are spread over the whole path.
    level.Init(MakeData({{0, 0}, {4.4f, 0}, {8.8f, 0}}, {{0, 1, 0, 0}, {1, 2, 0, 3}}));
    const Path& path = *level.Paths().at(0);
    ASSERT_NEAR(path.length, 8.f, 1e-5f);
    const auto eggs = MapLayout::EggPositions(path);
    ASSERT_EQ(eggs.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(eggs[k].x, 0.4f + 2.f * float(k + 1), 1e-5f);

    // Around a turn the spacing follows the arc, not the straight line.
    Level turn;
    turn.Init(MakeData({{0, 0}, {4, 0}, {4, 4}}, {{0, 1, 0, 1}, {1, 2, 0, 0}}));
    const Path& bent = *turn.Paths().at(0);
    const auto one = MapLayout::EggPositions(bent);
    ASSERT_EQ(one.size(), 1u);
    // Halfway along this symmetric path is the middle of the arc (within its chords).
    const float r = 0.4f * std::sqrt(0.5f);
    // The path mirrors itself across the line x + z = 4, so its halfway point must lie on it.
    EXPECT_NEAR(one[0].x + one[0].z, 4.f, 1e-4f);
    // The path follows chords, which run slightly inside the arc. With seven of them the middle
    // one is about 0.0025 off, hence the wide tolerance.
    EXPECT_NEAR(glm::distance(one[0], engine::Vec3(3.6f + r, 0, 0.4f - r)), 0.f, 5e-3f);
}

// Nodes 0.8 apart leave 0.8 - 2 * 0.4 = 0 between the path's ends. There is no length to divide
// up, so both eggs stay at the first point.
TEST(MapLayout, APathOfNoLengthKeepsItsEggsAtTheStart) {
    Level level;
    level.Init(MakeData({{0, 0}, {0.8f, 0}}, {{0, 1, 0, 2}}));
    const auto eggs = MapLayout::EggPositions(*level.Paths().at(0));
    ASSERT_EQ(eggs.size(), 2u);
    for (engine::Vec3 e : eggs) EXPECT_NEAR(glm::distance(e, engine::Vec3(0.4f, 0, 0)), 0.f, 1e-6f);
}

}  // namespace
}  // namespace Orvo
