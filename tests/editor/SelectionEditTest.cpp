// Several handles at once, on the level as data: moving, deleting, copying and pasting, and a
// junction put into a road.
#include <gtest/gtest.h>

#include "editor/SelectionEdit.h"

namespace Orvo {
namespace {

using engine::Vec2;
using Kind = EditorHandle::Kind;

// Two rows of three nodes, 4 apart, joined along the rows and down the columns:
//   3 - 4 - 5     (y = 4)
//   |   |   |
//   0 - 1 - 2     (y = 0)
LevelData Ladder() {
    LevelData data;
    for (float y : {0.f, 4.f}) {
        for (float x : {0.f, 4.f, 8.f}) data.nodes.push_back({{x, y}});
    }
    data.edges = {{0, 1, 0.f, 1}, {1, 2, 0.f, 2}, {3, 4, 0.f, 3}, {4, 5, 0.f, 0},
                  {0, 3, 0.f, 0}, {1, 4, 0.f, 0}, {2, 5, 0.f, 0}};
    data.decorations = {{0, {2.f, 2.f}}, {5, {6.f, 6.f}}};
    return data;
}

std::vector<Vec2> Positions(const LevelData& data) {
    std::vector<Vec2> out;
    for (const NodeData& n : data.nodes) out.push_back(n.position);
    return out;
}

TEST(SelectionEdit, ARowMovesTogetherWithItsRoadsAndWhatWouldSlantARoadIsRefused) {
    const LevelData data = Ladder();
    const Selection top = HandlesIn(data, {-1.f, 3.f}, {9.f, 7.f});
    EXPECT_EQ(top, (Selection{{Kind::Node, 3}, {Kind::Node, 4}, {Kind::Node, 5}, {Kind::Decoration, 1}}));

    const std::optional<LevelData> up = MoveSelection(data, top, {0.f, 3.f});
    ASSERT_TRUE(up);
    EXPECT_EQ(Positions(*up), (std::vector<Vec2>{{0, 0}, {4, 0}, {8, 0}, {0, 7}, {4, 7}, {8, 7}}));
    EXPECT_EQ(up->edges.size(), data.edges.size());
    EXPECT_EQ(up->decorations[1].position, Vec2(6.f, 9.f));
    EXPECT_EQ(up->decorations[0].position, Vec2(2.f, 2.f));

    EXPECT_FALSE(MoveSelection(data, top, {1.f, 0.f}));   // the columns would slant
    EXPECT_FALSE(MoveSelection(data, top, {0.f, -4.f}));  // onto the bottom row
    // A node at a corner, with roads on both axes, moves with both its rows.
    EXPECT_TRUE(MoveSelection(data, HandlesIn(data, {-1.f, -1.f}, {9.f, 5.f}), {1.f, 1.f}));
}

TEST(SelectionEdit, DeleteTakesTheRoadsOfSelectedNodesAndKeepsTheStartWhereItLives) {
    LevelData data = Ladder();
    data.startNode = 1;
    data.startEdge = 5;  // 1 to 4
    data.riverPoints = {{-2, -2}, {-2, 2}, {-2, 8}, {10, 8}};
    const LevelData out =
        DeleteSelection(data, {{Kind::Node, 2}, {Kind::Decoration, 0}, {Kind::River, 1}, {Kind::River, 3}});
    EXPECT_EQ(out.nodes.size(), 5u);
    EXPECT_EQ(out.edges.size(), 5u);  // 1-2 and 2-5 went
    EXPECT_EQ(out.startNode, 1);
    ASSERT_GE(out.startEdge, 0);
    EXPECT_EQ(out.nodes[size_t(out.edges[size_t(out.startEdge)].end)].position, Vec2(4.f, 4.f));
    ASSERT_EQ(out.decorations.size(), 1u);
    EXPECT_EQ(out.decorations[0].type, 5);
    // The point in a straight run and the end go; a corner stays where the runs beside would slant.
    EXPECT_EQ(out.riverPoints, (std::vector<engine::Vec2i>{{-2, -2}, {-2, 8}}));
    EXPECT_EQ(DeleteSelection(data, {{Kind::River, 2}}).riverPoints, data.riverPoints);
}

TEST(SelectionEdit, APastedCopyJoinsTheNodesItLandsOnAndIsSelected) {
    const LevelData data = Ladder();
    const LevelData column = CopySelection(data, {{Kind::Node, 2}, {Kind::Node, 5}, {Kind::Decoration, 1}});
    EXPECT_EQ(column.nodes.size(), 2u);
    ASSERT_EQ(column.edges.size(), 1u);
    EXPECT_EQ(column.edges[0].eggCount, 0);
    EXPECT_EQ(Middle(column), Vec2(7.f, 3.f));

    Selection pasted;
    const LevelData out = Paste(data, column, {4.f, 0.f}, pasted);
    EXPECT_EQ(out.nodes.size(), 8u);
    EXPECT_EQ(out.edges.size(), 8u);
    EXPECT_EQ(pasted, (Selection{{Kind::Node, 6}, {Kind::Node, 7}, {Kind::Decoration, 2}}));
    EXPECT_EQ(out.decorations[2].position, Vec2(10.f, 6.f));

    // Pasted in place, every node is one there already and no road is doubled.
    const LevelData same = Paste(data, column, {0.f, 0.f}, pasted);
    EXPECT_EQ(same.nodes.size(), data.nodes.size());
    EXPECT_EQ(same.edges.size(), data.edges.size());
    EXPECT_EQ(pasted.front(), (HandleRef{Kind::Node, 2}));
}

TEST(SelectionEdit, ASplitRoadSharesItsEggsAndKeepsItsHeightWhereItFits) {
    LevelData data;
    data.nodes = {{{0.f, 0.f}}, {{7.f, 0.f}}, {{0.f, 3.f}}, {{0.f, -1.f}}};
    data.edges = {{0, 1, 1.f, 5}, {2, 0, 0.f, 0}, {0, 3, 0.f, 0}};
    data.startNode = 1;
    data.startEdge = 0;
    const std::optional<LevelData> out = SplitRoad(data, 0);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->nodes.size(), 5u);
    EXPECT_EQ(out->nodes[4].position, Vec2(4.f, 0.f));  // the middle, 3.5, rounded
    EXPECT_EQ(out->edges[0].begin, 0);
    EXPECT_EQ(out->edges[0].end, 4);
    EXPECT_EQ(out->edges.back().begin, 4);
    EXPECT_EQ(out->edges.back().end, 1);
    EXPECT_EQ(out->edges[0].eggCount, 3);  // 4 of 7 long
    EXPECT_EQ(out->edges.back().eggCount, 2);
    EXPECT_EQ(out->edges[0].height, 1.f);      // 4 long: still a bridge
    EXPECT_EQ(out->edges.back().height, 0.f);  // 3 long: too short for one
    EXPECT_EQ(out->startEdge, 3);              // the start at node 1 is on the far half
    EXPECT_FALSE(SplitRoad(data, 2));          // 1 long: no grid point inside
    EXPECT_FALSE(SplitRoad(data, 7));
}

}  // namespace
}  // namespace Orvo
