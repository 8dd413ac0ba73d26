// The move tool: what a moved handle takes along, what it refuses, and a drag as one undo step
// that Escape takes back.
#include <gtest/gtest.h>

#include "EditorSession.h"
#include "editor/EditorHandles.h"
#include "editor/MoveTool.h"
#include "editor/RoadEditMode.h"

namespace Orvo::test {
namespace {

using engine::Vec2;
using Kind = EditorHandle::Kind;

LevelData Cross() {
    return LevelFile::Load(TestLevel("cross"));  // roads from (0, 0) to (4, 0), (-4, 0), (0, 4), (0, -6)
}

TEST(MoveTool, ANodeTakesItsRoadsAlongButNeverOffTheAxesOrOntoAnotherNode) {
    const LevelData cross = Cross();
    struct Case {
        int node;
        Vec2 to;
        bool moves;
    };
    const Case cases[] = {
        {1, {6.f, 0.f}, true},    // along its road
        {1, {6.f, 1.f}, false},   // its road would run slanted
        {1, {0.f, 0.f}, false},   // onto another node
        {1, {0.3f, 0.f}, false},  // a road shorter than half a step
        {4, {0.f, -4.f}, true},   // a bridge 4 long
        {4, {0.f, -3.f}, false},  // a bridge shorter than 3.5
        {0, {1.f, 0.f}, false},   // the crossing's roads run both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const auto moved = MoveTool::Moved(cross, {Kind::Node, c.node}, c.to, 0.f);
        ASSERT_EQ(moved.has_value(), c.moves);
        if (!moved) continue;
        EXPECT_EQ(moved->nodes[size_t(c.node)].position, c.to);
        EXPECT_EQ(LevelFile::ToJson(*moved)["edges"],
                  LevelFile::ToJson(cross)["edges"]);  // eggs, heights kept
    }
}

TEST(MoveTool, AFieldCornerTakesItsNeighboursAlongItsSidesAndARiverPointKeepsItsRunsStraight) {
    LevelData data;
    data.fields.push_back({{{0.f, 0.f}, {4.f, 0.f}, {4.f, 3.f}, {0.f, 3.f}}, {0.f, 0.f, 0.f, 0.f}});
    data.riverPoints = {{0, -4}, {6, -4}, {6, 2}};
    const auto field = MoveTool::Moved(data, {Kind::Corner, 2, 0, 2}, {5.f, 4.f}, 1.f);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->fields[0].points, (std::vector<Vec2>{{0.f, 0.f}, {5.f, 0.f}, {5.f, 4.f}, {0.f, 4.f}}));
    EXPECT_EQ(field->fields[0].radius, (std::vector<float>{0.f, 0.f, 1.f, 0.f}));
    EXPECT_FALSE(MoveTool::Moved(data, {Kind::Corner, 2, 0, 2}, {0.f, 3.f}, 0.f));  // a side of no length

    const auto river = MoveTool::Moved(data, {Kind::River, 2}, {6.f, 5.f}, 0.f);
    ASSERT_TRUE(river);
    EXPECT_EQ(river->riverPoints.back(), engine::Vec2i(6, 5));
    EXPECT_FALSE(MoveTool::Moved(data, {Kind::River, 2}, {7.f, 5.f}, 0.f));   // slanted
    EXPECT_FALSE(MoveTool::Moved(data, {Kind::River, 1}, {1.f, -4.f}, 0.f));  // a run of one step
}

TEST(MoveTool, EachDragIsOneUndoStepAndEscapeCallsItOff) {
    EditorSession session(TestLevel("cross"));
    LevelEditor& editor = session.editor();
    session.Key(engine::Key::M);
    ASSERT_TRUE(editor.MoveOn());
    session.Drag({4.f, 0.f}, {7.f, 0.f});
    nlohmann::json moved = LevelFile::ToJson(Cross());
    moved["nodes"][1]["position"] = {{"x", 7.0}, {"y", 0.0}};
    EXPECT_EQ(session.Data(), moved);
    EXPECT_EQ(editor.GetRoadEditMode()->Edges()[0]->Length(), 7.f);
    EXPECT_TRUE(editor.Modified());

    // Escape in the middle of a drag puts the node back where the drag began.
    session.Press({-4.f, 0.f});
    session.MoveTo({-7.f, 0.f});
    session.MoveTo({-8.f, 0.f});
    EXPECT_EQ(session.Data()["nodes"][2]["position"]["x"], -8.0);
    session.Key(engine::Key::Escape);
    session.Release();
    EXPECT_EQ(session.Data()["nodes"][2]["position"]["x"], -4.0);

    session.Key(engine::Key::Z, engine::Key::LeftControl);  // the whole first drag at once
    EXPECT_EQ(session.Data(), LevelFile::ToJson(Cross()));
    EXPECT_FALSE(editor.Modified());

    // A press away from every handle pans, as without the tool.
    const engine::Vec3 before = editor.Camera()->Owner().Position();
    session.Drag({2.f, 2.f}, {3.f, 3.f});
    EXPECT_NE(editor.Camera()->Owner().Position(), before);
    EXPECT_EQ(session.Data(), LevelFile::ToJson(Cross()));
}

TEST(MoveTool, TheMarkerShowsTheHandleUnderTheMouseOrWhereAClickLands) {
    EditorSession session(TestLevel("cross"));
    LevelEditor& editor = session.editor();
    session.MoveTo({2.3f, 2.6f});
    EXPECT_EQ(editor.ClickTarget(), std::optional<Vec2>(Vec2(2.f, 3.f)));  // a node's grid point
    session.Mode(3);
    EXPECT_EQ(editor.ClickTarget(), std::optional<Vec2>(Vec2(2.5f, 2.5f)));  // a decoration's half step
    session.Mode(0);
    session.Key(engine::Key::M);
    EXPECT_EQ(editor.ClickTarget(), std::nullopt);  // no handle in reach
    session.MoveTo({3.8f, 0.2f});
    EXPECT_EQ(editor.ClickTarget(), std::optional<Vec2>(Vec2(4.f, 0.f)));
}

TEST(MoveTool, TheSelectionIsDuplicatedCopiedDeletedAndLetGoOfByKeys) {
    EditorSession session(TestLevel("cross"));
    LevelEditor& editor = session.editor();
    editor.ToggleMove();
    auto selection = [&] { return session.editor().DumpState()["selection"]; };
    // The crossing and the node at (4, 0), by rectangle.
    session.engine.input.OnKey(engine::Key::LeftShift, true);
    session.Drag({-0.5f, -0.5f}, {4.5f, 0.5f});
    session.engine.input.OnKey(engine::Key::LeftShift, false);
    session.Step();
    ASSERT_EQ(selection().size(), 2u);

    session.Key(engine::Key::D, engine::Key::LeftControl);  // beside it, 6 to the right
    nlohmann::json data = session.Data();
    ASSERT_EQ(data["nodes"].size(), 7u);
    EXPECT_EQ(data["nodes"][5]["position"], nlohmann::json::parse(R"({"x": 6.0, "y": 0.0})"));
    EXPECT_EQ(data["edges"].size(), 5u);  // the road between them came along
    EXPECT_EQ(selection(),
              nlohmann::json::parse(R"([{"kind": "node", "index": 5}, {"kind": "node", "index": 6}])"));

    session.Key(engine::Key::Delete);
    EXPECT_EQ(session.Data()["nodes"].size(), 5u);
    EXPECT_TRUE(selection().empty());
    session.Key(engine::Key::Z, engine::Key::LeftControl);  // each was one step
    EXPECT_EQ(session.Data()["nodes"].size(), 7u);

    session.Click({0.f, 0.f});  // a press on a handle selects it alone
    EXPECT_EQ(selection(), nlohmann::json::parse(R"([{"kind": "node", "index": 0}])"));
    session.Key(engine::Key::C, engine::Key::LeftControl);
    session.MoveTo({0.f, 8.f});
    session.Key(engine::Key::V, engine::Key::LeftControl);  // under the cursor
    EXPECT_EQ(session.Data()["nodes"][7]["position"], nlohmann::json::parse(R"({"x": 0.0, "y": 8.0})"));
    session.Key(engine::Key::Escape);
    EXPECT_TRUE(selection().empty());
}

}  // namespace
}  // namespace Orvo::test
