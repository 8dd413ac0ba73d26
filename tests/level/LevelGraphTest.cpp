/*
 * Builds small levels with Level::Init and checks the graph it leaves: each node's choices, the
 * paths joined out of edges, the start, and the calls made to the world builders. The data is
 * written inline through MakeData, whose start arguments default to -1, which names no node. Most
 * tests set no builder at all, so they also rely on Init running without them. Recorder stands in
 * where the calls matter and keeps one shared list, so the order can be compared across builders.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/Engine.h"

#include "level/Level.h"
#include "level/LevelTestData.h"

namespace Orvo {
namespace {

using test::MakeData;

// The middle node ends edge 0 and begins edge 1, and gets a choice from both, in edge order. The
// eggs are 2 + 3 = 5.
TEST(LevelGraph, ChoicesFollowTheEdgeOrderAndEggsAddUp) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}, {8, 0}}, {{0, 1, 0, 2}, {1, 2, 0, 3}}));
    const Node& middle = *level.Nodes()[1];
    ASSERT_EQ(middle.choices.size(), 2u);
    EXPECT_EQ(middle.choices[0].target, level.Nodes()[0]);
    // A direction points away from the node it belongs to, whichever way the edge was written:
    // edge 0 runs from node 0 to node 1, yet from node 1 it reads (-1, 0).
    EXPECT_EQ(middle.choices[0].direction, engine::Vec2(-1, 0));
    EXPECT_EQ(middle.choices[1].target, level.Nodes()[2]);
    EXPECT_EQ(level.Nodes()[0]->choices.size(), 1u);
    EXPECT_EQ(level.Nodes()[2]->choices.size(), 1u);
    EXPECT_EQ(level.EggCount(), 5);
}

// Nodes 1 and 2 have two roads each, so a path runs through them and ends only at nodes 0 and 3.
TEST(LevelGraph, ALineOfFourNodesIsOnePathStartedFromTheFirst) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}, {8, 0}, {12, 0}}, {{0, 1, 0, 1}, {1, 2, 0, 0}, {2, 3, 0, 2}}));
    ASSERT_EQ(level.Paths().size(), 1u);
    const Path& path = *level.Paths()[0];
    EXPECT_EQ(path.a, level.Nodes()[0]);
    EXPECT_EQ(path.b, level.Nodes()[3]);
    for (const Edge* e : level.Edges()) EXPECT_EQ(e->path, &path);
    // Collinear flat roads add no point at the nodes passed through.
    EXPECT_EQ(path.points, (std::vector<engine::Vec3>{{0.4f, 0, 0}, {11.6f, 0, 0}}));
    // Slots are summed over the chain: 1 + 0 + 2.
    EXPECT_EQ(path.eggs.size(), 3u);
}

// Two crossings joined by edge 7: node 0 (roads to 1, 2, 3, 4) and node 4 (to 5, 6, 7, 0).
LevelData TwoJunctions(int startNode, int startEdge) {
    // The order of this list fixes the choice indices the start test expects. Node 4 appears in
    // edges 3, 4, 5 and 7, so edge 7 is its choice 3 although node 4 is that edge's end.
    return MakeData({{0, 0}, {4, 0}, {-4, 0}, {0, 4}, {0, -6}, {4, -6}, {-4, -6}, {0, -10}},
                    {{0, 1, 0, 1},
                     {0, 2, 0, 1},
                     {0, 3, 0, 1},
                     {4, 5, 0, 1},
                     {4, 6, 0, 1},
                     {4, 7, 0, 1},
                     {5, 1, 0, 0},
                     {0, 4, 0, 1}},
                    startNode, startEdge);
}

TEST(LevelGraph, StartFallsBackToTheFirstJunctionFacingItsFirstRoad) {
    struct Case {
        int startNode, startEdge, node, choice;
    };
    const Case cases[] = {
        {4, 5, 4, 2},   // a valid start: node 4 faces its road to node 7
        {4, 7, 4, 3},   // edge 7 leaves node 4 as its fourth road
        {-1, 5, 0, 0},  // no start node
        {99, 5, 0, 0},  // start node out of range
        {4, 99, 0, 0},  // start edge out of range
        {4, 1, 0, 0},   // a start edge of another node: falls back to a different node
        {1, 0, 0, 0},   // node 1 has only two roads
        {0, 2, 0, 2},
    };
    for (const Case& c : cases) {
        Level level;
        level.Init(TwoJunctions(c.startNode, c.startEdge));
        SCOPED_TRACE(testing::Message() << "startNode " << c.startNode << " startEdge " << c.startEdge);
        // Stops the case here on a mismatch, since the next line dereferences the start node.
        ASSERT_EQ(level.StartNode(), level.Nodes()[c.node]);
        EXPECT_EQ(level.StartChoice(), &level.StartNode()->choices[c.choice]);
    }
}

// Node 0 and edge 0 are in range and belong together, but a node with one road is no junction and
// there is none to fall back to, so both results are null.
TEST(LevelGraph, ALevelWithoutJunctionsHasNoStart) {
    Level level;
    level.Init(MakeData({{0, 0}, {4, 0}}, {{0, 1, 0, 1}}, 0, 0));
    EXPECT_EQ(level.StartNode(), nullptr);
    EXPECT_EQ(level.StartChoice(), nullptr);
}

struct Recorder : RiverBuilder, FieldBuilder, DecorationBuilder, CameraBounds, GroundPainter {
    std::vector<std::string> calls;
    void Make(const std::vector<engine::Vec2i>& points) override {
        calls.push_back("river " + std::to_string(points.size()));
    }
    void MakeField(const FieldData& f) override {
        calls.push_back("field " + std::to_string(f.points.size()));
    }
    void CreateTree(engine::Vec2 p) override { calls.push_back("tree " + std::to_string(int(p.x))); }
    void CreateBuilding(engine::Vec2 p) override { calls.push_back("building " + std::to_string(int(p.x))); }
    // The stream prints whole floats bare, "-1" where std::to_string would give "-1.000000".
    void SetRage(float minX, float minY, float maxX, float maxY) override {
        std::ostringstream s;
        s << "bounds " << minX << " " << minY << " " << maxX << " " << maxY;
        calls.push_back(s.str());
    }
    void PaintGround() override { calls.push_back("ground"); }
};

// The bounds are the smallest and largest node coordinates: x from -1 to 4, y from -2 to 5.
// Decorations keep their data order; types 3 and -1 come out as trees, 4 and 10 as buildings.
TEST(LevelGraph, InitAsksTheWorldBuildersInOrder) {
    LevelData data = MakeData({{2, 3}, {-1, 5}, {4, -2}}, {{0, 1, 0, 1}});
    data.riverPoints = {{0, 0}, {0, 4}};
    data.fields = {{{{0, 0}, {0, 1}, {1, 1}}, {}}};
    data.decorations = {{3, {1, 0}}, {4, {2, 0}}, {-1, {3, 0}}, {10, {4, 0}}};
    Recorder r;
    Level level;
    // Filled by position; the first builder stays null and the others are still called.
    level.builders = {nullptr, &r, &r, &r, &r, &r};
    level.Init(data);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"river 2", "bounds -1 -2 4 5", "field 3", "tree 1",
                                                 "building 2", "tree 3", "building 4", "ground"}));
}

TEST(LevelGraph, ASingleNodeBoundsTheCameraToItsPosition) {
    Recorder r;
    Level level;
    level.builders.camera = &r;
    level.Init(MakeData({{3, 7}}, {}));
    EXPECT_EQ(r.calls, std::vector<std::string>{"bounds 3 7 3 7"});
}

TEST(LevelGraph, ANewDecorationDrawsItsTypeAndTakesTheGroundPosition) {
    engine::Engine e({.seed = 5});
    std::set<int32_t> types;
    for (int i = 0; i < 200; ++i) {
        // The upper bound 4 is exclusive, and the ground position takes x and z of the 3D point.
        const DecorationData d = DecorationData::Create(0, 4, {2, 0, 5});
        EXPECT_EQ(d.position, engine::Vec2(2, 5));
        EXPECT_TRUE(d.IsTree());
        types.insert(d.type);
    }
    EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2, 3}));
}

// The limit applies to the magnitude and is strict: 0.1 itself is no longer flat.
TEST(LevelGraph, HeightsBelowATenthAreFlat) {
    EXPECT_TRUE(Edge::IsFlat(0.05f));
    EXPECT_TRUE(Edge::IsFlat(-0.09f));
    EXPECT_FALSE(Edge::IsFlat(-0.2f));
    EXPECT_FALSE(Edge::IsFlat(0.1f));
}

}  // namespace
}  // namespace Orvo
