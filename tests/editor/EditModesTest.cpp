// Each mode driven with the mouse and keys as a designer works it, checked in the level the
// modes assemble.
#include <gtest/gtest.h>

#include <fstream>

#include "EditorSession.h"
#include "editor/DecorationEditMode.h"
#include "editor/FieldEditMode.h"
#include "editor/RiverEditMode.h"
#include "editor/RoadEditMode.h"

namespace Orvo::test {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using nlohmann::json;

// Nodes at `points`, joined in a ring or not.
LevelData LevelOf(const std::vector<Vec2>& points, bool ring) {
    LevelData data;
    for (Vec2 p : points) data.nodes.push_back({p});
    for (size_t i = 0; ring && i < points.size(); ++i) {
        data.edges.push_back({int32_t(i), int32_t((i + 1) % points.size()), 0.f, 0});
    }
    return data;
}

TEST(RoadEditMode, ClicksMakeNodesAndDragsAlongARowOrColumnMakeRoads) {
    EditorSession session(LevelOf({{0.f, 0.f}}, false));
    const RoadEditMode& road = *session.editor().GetRoadEditMode();
    session.Click({0.f, 0.f});  // picks the node, makes none
    session.Click({3.f, 2.f});
    session.Click({3.f, 0.f});
    session.Click({3.1f, 0.2f});  // the same grid point again
    EXPECT_EQ(road.Nodes().size(), 3u);

    session.Drag({0.f, 0.f}, {3.f, 2.f});  // diagonal
    EXPECT_TRUE(road.Edges().empty());
    session.Drag({0.f, 0.f}, {3.f, 0.f});
    // A road over a node, or along a road already there, is refused.
    session.Click({6.f, 0.f});
    session.Drag({0.f, 0.f}, {6.f, 0.f});
    EXPECT_EQ(road.Edges().size(), 1u);
    // Escape calls off a road being dragged: the release makes nothing.
    session.Press({3.f, 0.f});
    session.MoveTo({5.f, 0.f});
    session.MoveTo({6.f, 0.f});
    session.Key(engine::Key::Escape);
    session.Release();
    EXPECT_EQ(road.Edges().size(), 1u);
    EXPECT_EQ(road.CurrentState(), RoadEditMode::State::None);
    session.Drag({3.f, 0.f}, {6.f, 0.f});
    // Saving drops the node left without roads and numbers the rest anew.
    EXPECT_EQ(session.Saved()["edges"], json::parse(R"([{"begin": 0, "end": 1, "height": 0.0, "eggCount": 0},
                                                      {"begin": 1, "end": 2, "height": 0.0, "eggCount": 0}])"));
    EXPECT_EQ(
        session.Saved()["nodes"],
        json::array({{{"position", Point(0, 0)}}, {{"position", Point(3, 0)}}, {{"position", Point(6, 0)}}}));
}

TEST(RoadEditMode, ARoadIsPickedAwayFromItsEndsAndEditedThroughThePanel) {
    EditorSession session(LevelOf({{0.f, 0.f}, {3.f, 0.f}, {3.f, 4.f}}, false));
    session.Drag({0.f, 0.f}, {3.f, 0.f});
    session.Drag({3.f, 0.f}, {3.f, 4.f});
    RoadEditMode& road = *session.editor().GetRoadEditMode();
    session.Click({2.7f, 0.3f});  // 0.3 from the end: the node's place, not the road's
    EXPECT_EQ(road.SelectedEdge(), nullptr);
    session.Click({1.5f, 0.3f});
    ASSERT_NE(road.SelectedEdge(), nullptr);
    EXPECT_TRUE(road.edgeEditor->ActiveSelf());

    road.OnEggCountEdited("3");
    road.OnEggCountEdited("many");  // refused, shown back as it is
    EXPECT_EQ(road.eggCountEditor->GetText(), "3");
    road.OnHeightEdited("2");  // 3 long: too short for a bridge
    EXPECT_EQ(road.heightEditor->GetText(), "0");
    session.Click({3.3f, 2.f});
    road.OnHeightEdited("-2");  // 4 long: a tunnel
    const json edges = session.Data()["edges"];
    EXPECT_EQ(edges[0]["eggCount"], 3);
    EXPECT_EQ(edges[0]["height"], 0.0);
    EXPECT_EQ(edges[1]["height"], -2.0);
}

TEST(RoadEditMode, DeleteRemovesTheSelectionAndTheStartGoesWithIt) {
    EditorSession session(TestLevel("cross"));  // start: node 0 facing edge 2 (to (0, 4))
    session.Click({0.f, 1.2f});                 // off its middle, which would split it
    session.Key(engine::Key::Delete);
    json data = session.Saved();
    EXPECT_EQ(data["edges"].size(), 3u);
    EXPECT_EQ(data["startEdge"], -1);
    EXPECT_EQ(data["nodes"].size(), 4u);            // (0, 4) lost its only road and is dropped on saving
    EXPECT_EQ(session.Data()["nodes"].size(), 5u);  // but is there until then
    session.Click({0.f, 0.f});
    session.Key(engine::Key::Backspace);  // as Delete
    data = session.Saved();
    EXPECT_EQ(data["startNode"], -1);
    EXPECT_TRUE(data["edges"].empty());
    EXPECT_TRUE(data["nodes"].empty());
}

TEST(RoadEditMode, TheStartToolMakesTheClickedArrowTheStart) {
    EditorSession session(TestLevel("cross"));
    RoadEditMode& road = *session.editor().GetRoadEditMode();
    road.Click(road.buttons[1].Get());
    session.Click({0.4f, 0.f});  // the arrow towards (4, 0), edge 0
    json data = session.Data();
    EXPECT_EQ(data["startNode"], 0);
    EXPECT_EQ(data["startEdge"], 0);
    session.Click({4.4f, 0.f});  // beside a node with one road: no arrows there
    EXPECT_EQ(session.Data()["startEdge"], 0);
}

TEST(RiverEditMode, ClicksAddRunsAlongTheGridAndEscapeFinishes) {
    EditorSession session(TestLevel("cross"));
    session.Mode(1);
    const RiverEditMode& river = *session.editor().GetRiverEditMode();
    session.Click({-4.f, 2.f});
    session.Click({1.f, 3.f});
    EXPECT_EQ(river.Points(), (std::vector<engine::Vec2i>{{-4, 2}, {1, 2}}));
    session.Click({4.f, 2.f});  // straight on: the run grows
    EXPECT_EQ(river.Points(), (std::vector<engine::Vec2i>{{-4, 2}, {4, 2}}));
    session.Click({5.f, 2.f});   // one step: too short
    session.Click({-2.f, 2.f});  // back along the run
    EXPECT_EQ(river.Points().size(), 2u);
    session.Click({4.f, 6.f});
    session.Key(engine::Key::Escape);
    EXPECT_EQ(session.Data()["riverPoints"],
              json::parse(R"([{"x": -4, "y": 2}, {"x": 4, "y": 2}, {"x": 4, "y": 6}])"));
    EXPECT_EQ(river.CurrentState(), RiverEditMode::State::None);

    session.Click({-6.f, -6.f});       // a new river replaces the old one...
    session.Key(engine::Key::Escape);  // ...and one point is no river
    EXPECT_TRUE(session.Data()["riverPoints"].is_null());
}

TEST(FieldEditMode, CornersSnapBesideTheRoadsAndAClickOnTheFirstClosesTheField) {
    EditorSession session(LevelOf({{0.f, 0.f}, {4.f, 0.f}, {4.f, 4.f}, {0.f, 4.f}}, true));
    session.Mode(2);
    FieldEditMode& field = *session.editor().modes[2].Get()->Owner().GetComponent<FieldEditMode>();
    EXPECT_EQ(field.Snap({0.5f, 2.f}), -1.f);  // x beside a road, y nowhere
    EXPECT_EQ(field.Snap({0.75f, 0.4f}), -1.f);
    for (Vec2 p : {Vec2(0.4f, 0.4f), Vec2(3.6f, 0.4f), Vec2(2.f, 0.3f), Vec2(3.6f, 3.6f), Vec2(0.4f, 3.6f)}) {
        session.Click(p);
    }
    EXPECT_EQ(field.Corners().size(), 4u);  // (2, 0.2) lay straight on and was no corner
    session.Click({0.4f, 0.4f});
    const json fields = session.Data()["fields"];
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]["points"],
              json::array({Point(0.2f, 0.2f), Point(3.8f, 0.2f), Point(3.8f, 3.8f), Point(0.2f, 3.8f)}));
    EXPECT_EQ(fields[0]["radius"], json::array({0.0, 0.0, 0.0, 0.0}));

    // While a field is drawn, undo and redo take its corners one at a time.
    for (Vec2 p : {Vec2(0.4f, 0.4f), Vec2(3.6f, 0.4f), Vec2(3.6f, 3.6f)}) session.Click(p);
    session.Key(engine::Key::Z, engine::Key::LeftControl);
    EXPECT_EQ(field.Corners().size(), 2u);
    session.Key(engine::Key::Z, engine::Key::LeftShift);  // Shift alone is no command
    session.Key(engine::Key::Y, engine::Key::LeftControl);
    EXPECT_EQ(field.Corners().size(), 3u);
    EXPECT_EQ(session.Data()["fields"].size(), 1u);  // the field made before is untouched
    session.Key(engine::Key::Escape);

    session.Click({2.f, 2.f});  // inside, snapping nowhere: selects
    EXPECT_EQ(field.SelectedField(), 0);
    session.Key(engine::Key::Delete);
    EXPECT_TRUE(session.Data()["fields"].is_null());
}

TEST(DecorationEditMode, ClicksPlaceMarkersOfTheKindDragsMoveThemDeleteRemoves) {
    EditorSession session(TestLevel("cross"));
    session.Mode(3);
    DecorationEditMode& decoration =
        *session.editor().modes[3].Get()->Owner().GetComponent<DecorationEditMode>();
    session.Click({2.f, 2.f});
    session.Click({-2.f, 2.f});  // deselects the first and places a second
    decoration.Click(decoration.buttons[1].Get());
    session.Click({2.f, -2.f});
    EXPECT_EQ(decoration.Trees().size(), 2u);
    EXPECT_EQ(decoration.Towers().size(), 1u);

    session.Drag({2.1f, 2.f}, {3.1f, 5.f});  // 0.1 from the first tree: moves it by (1, 3)
    json decorations = session.Data()["decorations"];
    ASSERT_EQ(decorations.size(), 3u);
    EXPECT_NEAR(decorations[0]["position"]["x"].get<float>(), 3.f, 1e-3f);
    EXPECT_NEAR(decorations[0]["position"]["y"].get<float>(), 5.f, 1e-3f);
    EXPECT_LE(decorations[0]["type"].get<int>(), DecorationData::Tree);
    EXPECT_GT(decorations[2]["type"].get<int>(), DecorationData::Tree);
    EXPECT_LE(decorations[2]["type"].get<int>(), DecorationData::Building);

    session.Key(engine::Key::Delete);
    decorations = session.Data()["decorations"];
    EXPECT_EQ(decorations.size(), 2u);
    EXPECT_NEAR(decorations[0]["position"]["x"].get<float>(), -2.f, 1e-3f);
}

}  // namespace
}  // namespace Orvo::test
