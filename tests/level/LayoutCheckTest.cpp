// The layout check names each problem by its place and passes what plays well.
#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "level/LayoutCheck.h"

namespace Orvo {
namespace {

using engine::Vec2;

// The level is taken by value, so the cases below can put different rivers through the same base
// road without affecting one another.
LevelData WithRiver(LevelData data, std::vector<engine::Vec2i> river) {
    data.riverPoints = std::move(river);
    return data;
}

LevelData WithDecorations(LevelData data, std::vector<DecorationData> decorations) {
    data.decorations = std::move(decorations);
    return data;
}

TEST(LayoutCheck, NamesEachProblemByItsPlace) {
    // A plus of two roads: (4,8)-(4,12) and (0,10)-(8,10).
    const LevelData plus =
        test::MakeData({{4, 8}, {4, 12}, {0, 10}, {8, 10}}, {{0, 1, 0.f, 0}, {2, 3, 0.f, 0}});
    // One flat road along y = 0, which the river and decoration cases build on.
    const LevelData line = test::MakeData({{0, 0}, {8, 0}}, {{0, 1, 0.f, 2}});
    struct Case {
        const char* what;
        LevelData data;
        std::vector<LayoutProblem> problems;
    };
    // Roads meet properly only through a shared node: the junction case uses node 1 in all three
    // roads, whereas a road ending at (4,10) on another's middle is still a crossing. An overlap
    // is reported at the middle of the shared stretch, x from 2 to 6 giving (4,0), and a short
    // tunnel at its own middle, 2.5 / 2 = 1.25. A height other than 0 lets a road pass over or
    // under roads and water. Decorations at (3,1) and (6,1.5) are far enough from the road to
    // pass.
    const Case cases[] = {
        {"flat roads crossing",
         plus,
         {{"road (4,8)-(4,12) crosses road (0,10)-(8,10) with no junction", {4, 10}}}},
        {"a road ending on another's middle",
         test::MakeData({{4, 10}, {4, 14}, {0, 10}, {8, 10}}, {{0, 1, 0.f, 0}, {2, 3, 0.f, 0}}),
         {{"road (4,10)-(4,14) crosses road (0,10)-(8,10) with no junction", {4, 10}}}},
        {"a road over another",
         test::MakeData({{0, 0}, {8, 0}, {2, 0}, {6, 0}}, {{0, 1, 0.f, 0}, {2, 3, 0.f, 0}}),
         {{"road (0,0)-(8,0) runs over road (2,0)-(6,0)", {4, 0}}}},
        {"a bridge over a road",
         test::MakeData({{4, 6}, {4, 14}, {0, 10}, {8, 10}}, {{0, 1, 1.f, 0}, {2, 3, 0.f, 0}}),
         {}},
        {"a junction",
         test::MakeData({{0, 0}, {4, 0}, {8, 0}, {4, 4}}, {{0, 1, 0.f, 0}, {1, 2, 0.f, 0}, {1, 3, 0.f, 0}}),
         {}},
        {"a flat road through the river",
         WithRiver(line, {{3, -4}, {3, 4}}),
         {{"road (0,0)-(8,0) crosses the river at (3,0) with no bridge", {3, 0}}}},
        {"a bridge or a tunnel across the river",
         WithRiver(test::MakeData({{0, 0}, {8, 0}, {0, 2}, {8, 2}}, {{0, 1, 1.f, 0}, {2, 3, -1.f, 0}}),
                   {{3, -4}, {3, 4}}),
         {}},
        {"a bridge too short",
         test::MakeData({{0, 0}, {2.5f, 0}}, {{0, 1, -1.f, 0}}),
         {{"road (0,0)-(2.5,0) is too short for a tunnel (2.5 long, 3.5 needed)", {1.25f, 0}}}},
        {"decorations on the road and in the water",
         WithDecorations(
             WithRiver(line, {{-4, 4}, {12, 4}}),
             {{1, {2.f, 0.f}}, {5, {6.f, 0.5f}}, {0, {3.5f, 4.f}}, {0, {3.f, 1.f}}, {7, {6, 1.5f}}}),
         {{"tree at (2,0) stands on road (0,0)-(8,0)", {2, 0}},
          {"building at (6,0.5) stands on road (0,0)-(8,0)", {6, 0.5f}},
          {"tree at (3.5,4) stands in the river", {3.5f, 4}}}},
        {"river points in a straight run and turning back",
         WithRiver({}, {{0, 0}, {0, 5}, {0, 10}, {4, 10}, {2, 10}}),
         {{"river point (0,5) is in a straight run", {0, 5}},
          {"the river turns back on itself at (4,10)", {4, 10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<LayoutProblem> found = CheckLayout(c.data);
        // The loop below indexes both lists with the same i, so a different count has to stop the
        // test here. It also means that the order in which problems are reported is part of what
        // is checked.
        ASSERT_EQ(found.size(), c.problems.size());
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].text, c.problems[i].text);
            // Positions are computed in floats, so they are compared with a tolerance, while the
            // text has to match exactly.
            EXPECT_NEAR(found[i].at.x, c.problems[i].at.x, 1e-4f);
            EXPECT_NEAR(found[i].at.y, c.problems[i].at.y, 1e-4f);
        }
    }
}

TEST(LayoutCheck, ReadsLevelsWithRoadsToNowhere) {
    // Roads naming nodes that are not there are the reader's to refuse; the check passes them by.
    const LevelData broken = test::MakeData({{0, 0}}, {{0, 7, 0.f, 0}, {-1, 0, 0.f, 0}});
    // With a single node, both 7 and -1 lie outside the list, one past each end. Looking up the
    // nodes without a range check would read out of bounds.
    EXPECT_TRUE(CheckLayout(broken).empty());
    EXPECT_TRUE(CheckLayout(LevelData{}).empty());
}

}  // namespace
}  // namespace Orvo
