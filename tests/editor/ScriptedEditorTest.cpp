// `orvo --editor --headless` worked by scripts as a designer works it, judged by the state dump
// and the files left behind: where levels are read and saved, playing a new level, the move tool,
// the keys, the text boxes, undo to the saved state and a dump that changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "EditorRun.h"

namespace Orvo::test {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using nlohmann::json;

TEST(ScriptedEditor, InACheckoutTheDataFoldersCopyOfALevelIsNeitherReadNorWritten) {
    EditorSession view(TestLevel("cross"));
    // The script's taps are in window pixels, so this view has to show the same level as the
    // program opens; with another level the same point could fall elsewhere on the screen.
    const Pixels at{view};
    const fs::path dir = view.dir / "run";
    const fs::path assets = MakeAssets(dir / "tree", true, {"cross", "loop"});
    fs::create_directories(dir / "data" / "Levels");
    // It holds another level under the first level's name, so an editor that opened this one would
    // not end with the three roads counted below.
    fs::copy_file(TestLevel("loop"), dir / "data" / "Levels" / "lv001.json");  // the game's own copy
    const std::string shadow = ::test::ReadText(dir / "data" / "Levels" / "lv001.json");
    const std::string second = ::test::ReadText(assets / "Levels" / "lv002.json");

    // The node at (4, 0) goes with the one road that ends there, so cross drops from five nodes
    // and four roads to four and three before the save at frame 70.
    const json state = EditorRun{dir, "", assets}(
        "50 tap " + at({4.f, 0.f}) + "\n60 key Delete\n70 key LeftControl+S\n", 90);
    const json& editor = state["editor"];
    EXPECT_EQ(editor["name"], "lv001");
    EXPECT_EQ(fs::path(editor["file"].get<std::string>()), assets / "Levels" / "lv001.json");
    EXPECT_EQ(editor["modified"], false);
    // The checkout's lv001 was opened (cross less the node deleted), and saved where it was read.
    EXPECT_EQ(editor["data"]["edges"].size(), 3u) << editor["data"].dump();
    // Read back from the disk, since the dump tells what the editor holds and not what was
    // written.
    const LevelData saved = LevelFile::Load(assets / "Levels" / "lv001.json");
    EXPECT_EQ(saved.edges.size(), 3u);
    EXPECT_EQ(saved.nodes.size(), 4u);
    EXPECT_EQ(::test::ReadText(dir / "data" / "Levels" / "lv001.json"), shadow);
    EXPECT_EQ(::test::ReadText(assets / "Levels" / "lv002.json"), second);
    // Saving a level that is already listed adds no row.
    EXPECT_EQ(::test::ReadText(assets / "LevelList.csv"), "Level\nlv001\nlv002\n");
}

TEST(ScriptedEditor, ANewLevelMadeFromTheListIsSavedAndPlayedByPlay) {
    EditorSession view(LevelData{});  // a new level is drawn from the origin, as this one is
    const Pixels at{view};
    const fs::path dir = view.dir / "run";
    // Without a checkout the new level is expected in the data folder, as the paths at the end
    // show.
    const fs::path assets = MakeAssets(dir / "tree", false, {"cross", "loop"});
    std::ostringstream script;
    script << "40 tap Levels Button\n50 tap New level\n";
    int frame = 60;
    // Taps on free ground put down the four nodes at frames 60, 65, 70 and 75. They come before
    // the roads because each drag below runs from one node to another.
    for (Vec2 p : {Vec2(0.f, 0.f), Vec2(4.f, 0.f), Vec2(-4.f, 0.f), Vec2(0.f, 4.f)}) {
        script << frame << " tap " << at(p) << "\n";
        frame += 5;
    }
    // The drags start at frames 80, 95 and 110, all from the node at the origin, which leaves the
    // road's tap at 125.
    for (Vec2 p : {Vec2(4.f, 0.f), Vec2(-4.f, 0.f), Vec2(0.f, 4.f)}) {
        script << frame << " drag " << at({0.f, 0.f}) << " " << at(p) << "\n";
        frame += 15;
    }
    // A tap at (2, 0), the middle of this road, would split it in two, and the saved level would
    // then have four roads. At (1, 0) it selects the road, which the eggs box needs.
    script << frame << " tap " << at({1.f, 0.f}) << "\n"  // the road to (4, 0), off its middle
           << frame + 5 << " tap eggsInput\n"
           << frame + 10 << " type 3\n"
           << frame + 15 << " key Enter\n"
           << frame + 25 << " tap Play Button\n";
    // Play is tapped at frame 150 and the run ends at 205, which leaves 55 frames for the editor
    // to close and the level to start.
    const json state = EditorRun{dir, "", assets}(script.str(), frame + 80);

    EXPECT_FALSE(state.contains("editor"));  // closed for the play
    EXPECT_EQ(state["screens"].front(), "Gameplay") << state.dump();
    // The 3 typed for one road is the whole sum, so the two roads left alone carry no eggs.
    EXPECT_EQ(state["levelEggCount"], 3);
    // The two levels of the assets come first, so the new one is played as the third.
    EXPECT_EQ(state["profile"]["level"], 3);
    const LevelData saved = LevelFile::Load(dir / "data" / "Levels" / "lv003.json");
    EXPECT_EQ(saved.edges.size(), 3u);
    // The data folder's list names just the level made here; the two from the assets are not
    // copied into it.
    EXPECT_EQ(::test::ReadText(dir / "data" / "Levels" / "LevelList.csv"), "Level\nlv003\n");
}

TEST(ScriptedEditor, WithTheMoveToolANodeDraggedByItsHandleTakesItsRoadsAlong) {
    EditorSession view(TestLevel("cross"));
    const Pixels at{view};
    const fs::path dir = view.dir / "run";
    // The drag is let go at (6, 0.2) and the node lands on (6, 0), which keeps its road to the
    // origin straight.
    const json editor = OnCopyOf(dir, "cross")(
        "40 tap moveButton\n50 drag " + at({4.f, 0.f}) + " " + at({6.f, 0.2f}) + "\n", 80)["editor"];
    EXPECT_EQ(editor["move"], true);
    EXPECT_EQ(editor["data"]["nodes"][1]["position"], Point(6, 0));
    // The road grows from 4 to 6 long but keeps its ends, height and eggs.
    EXPECT_EQ(editor["data"]["edges"][0],
              json::parse(R"({"begin": 0, "end": 1, "height": 0.0, "eggCount": 2})"));
    // The handles are where the level now puts them, in window pixels.
    const json& node = editor["handles"][1];
    EXPECT_EQ(node["kind"], "node");
    const Vec2 pixel = view.Screen({6.f, 0.f});
    EXPECT_NEAR(node["at"][0].get<float>(), pixel.x, 0.5f);
    // The dump and Screen count y from opposite edges of the window, so one of them is flipped by
    // the window's height.
    EXPECT_NEAR(node["at"][1].get<float>(), view.engine.input.ScreenSize().y - pixel.y, 0.5f);
    EXPECT_EQ(editor["modified"], true);
}

TEST(ScriptedEditor, KeysTextBoxesUndoAndTheDumpWorkOnTheLevelAsItStands) {
    EditorSession view(TestLevel("cross"));
    const Pixels at{view};
    struct Case {
        const char* name;
        std::string script;
        std::function<void(const json& editor)> check;
    };
    // Positions refer to cross: its roads meet at (0, 0), and a tap beside that crossing, as at
    // (1, 0), selects a road without splitting it.
    const Case cases[] = {
        {"Backspace deletes the selected node", "60 tap " + at({4.f, 0.f}) + "\n70 key Backspace\n",
         [](const json& editor) {
             EXPECT_EQ(editor["data"]["nodes"].size(), 4u);
             EXPECT_EQ(editor["data"]["edges"].size(), 3u);
         }},
        {"typing replaces a text box's text; Escape restores it",
         "60 tap " + at({1.f, 0.f}) +
             "\n70 tap eggsInput\n75 type 5\n80 key Enter\n"  // eggs 2 -> 5
             "90 tap " +
             at({0.f, -2.f}) +
             "\n100 tap heightInput\n105 type -2\n110 key Enter\n"  // 1 -> -2
             "120 tap " +
             at({-1.f, 0.f}) + "\n130 tap eggsInput\n135 type 9\n140 key Escape\n",  // 1 stays
         [](const json& editor) {
             // Edge 0 is the road tapped at (1, 0), edge 3 the one at (0, -2) and edge 1 the one
             // at (-1, 0).
             const json& edges = editor["data"]["edges"];
             EXPECT_EQ(edges[0]["eggCount"], 5);
             EXPECT_EQ(edges[3]["height"], -2.0);
             EXPECT_EQ(edges[1]["eggCount"], 1);
             // Escape leaves the last road selected, so its two boxes are still shown, and the
             // eggs box reads the stored 1 again instead of the typed 9.
             ASSERT_EQ(editor["inputs"].size(), 2u);
             EXPECT_EQ(editor["inputs"][0]["name"], "eggsInput");
             EXPECT_EQ(editor["inputs"][0]["text"], "1");
         }},
        {"undo back to the stored level reads saved",
         "60 tap " + at({2.f, 3.f}) + "\n70 tap " + at({6.f, 3.f}) +
             "\n80 key RightControl+Z\n"
             "90 key LeftControl+Z\n",
         [](const json& editor) {
             // Two taps add two nodes and two undos take them away, one with each Control key.
             // Being back at the stored level is enough for this; nothing is saved in between.
             EXPECT_EQ(editor["modified"], false);
             EXPECT_EQ(editor["data"]["nodes"].size(), 5u);
         }},
        {"the dump keeps a lone node and a river of one point",
         "60 tap " + at({2.f, 3.f}) + "\n70 key 2\n80 tap " + at({-6.f, -8.f}) + "\n",
         [](const json& editor) {
             EXPECT_EQ(editor["mode"], "river");
             // The sixth node has no road and the river is a single point, yet both stay in the
             // data and have handles.
             EXPECT_EQ(editor["data"]["nodes"].size(), 6u);
             EXPECT_EQ(editor["data"]["nodes"][5]["position"], Point(2, 3));
             EXPECT_EQ(editor["data"]["riverPoints"], json::parse(R"([{"x": -6, "y": -8}])"));
             size_t nodes = 0, rivers = 0;
             for (const json& h : editor["handles"]) {
                 // Each comparison adds 0 or 1, so these are counts by kind.
                 nodes += h["kind"] == "node";
                 rivers += h["kind"] == "river";
             }
             EXPECT_EQ(nodes, 6u);
             EXPECT_EQ(rivers, 1u);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a folder and a copy of cross of its own, case0 to case3, so no edit of
        // one reaches the next.
        const fs::path dir = view.dir / ("case" + std::to_string(n++));
        // One length serves all four: 160 frames outlast the latest step, the Escape at 140.
        c.check(OnCopyOf(dir, "cross")(c.script, 160)["editor"]);
    }
}

}  // namespace
}  // namespace Orvo::test
