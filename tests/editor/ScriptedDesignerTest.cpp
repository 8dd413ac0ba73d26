// `orvo --editor --headless` worked by scripts as a designer works it, for what keeps work safe,
// points at problems, moves several things at once and manages level files: judged by the state
// dump and the files left behind.
#include <gtest/gtest.h>

#include "EditorRun.h"
#include "editor/RecoveryCopies.h"

namespace Orvo::test {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using nlohmann::json;

// Two rows of three nodes, 4 apart, joined along the rows and down the columns.
LevelData Ladder() {
    LevelData data;
    for (float y : {0.f, 4.f}) {
        for (float x : {0.f, 4.f, 8.f}) data.nodes.push_back({{x, y}});
    }
    data.edges = {{0, 1, 0.f, 1}, {1, 2, 0.f, 1}, {3, 4, 0.f, 1}, {4, 5, 0.f, 1},
                  {0, 3, 0.f, 1}, {1, 4, 0.f, 1}, {2, 5, 0.f, 1}};
    return data;
}

// `data` in a file of its own in `dir`, and the run that edits it.
EditorRun OnFile(const fs::path& dir, const LevelData& data) {
    fs::create_directories(dir);
    LevelStore::Write(dir / "level.json", data);
    return {dir, "--level " + (dir / "level.json").string(), {}};
}

std::vector<Vec2> Nodes(const json& editor) {
    std::vector<Vec2> out;
    for (const json& n : editor["data"]["nodes"]) out.emplace_back(n["position"]["x"], n["position"]["y"]);
    return out;
}

TEST(ScriptedDesigner, DiscardIsUndoneByCtrlZ) {
    EditorSession view(TestLevel("cross"));
    const Pixels at{view};
    const fs::path dir = view.dir / "run";
    const json editor = OnCopyOf(dir, "cross")("40 tap " + at({2.f, 3.f}) + "\n50 tap " + at({6.f, 3.f}) +
                                                   "\n60 tap Discard Button\n70 key LeftControl+Z\n",
                                               90)["editor"];
    EXPECT_EQ(Nodes(editor).size(), 7u);  // both nodes back
    EXPECT_EQ(editor["modified"], true);
    EXPECT_EQ(LevelFile::Load(dir / "cross.json").nodes.size(), 5u);  // nothing was saved
}

TEST(ScriptedDesigner, TwoUnsaveableSessionsKeepTwoCopiesAndTheReopenedLevelOffersThem) {
    EditorSession view(TestLevel("cross"));
    const Pixels at{view};
    const fs::path dir = view.dir / "run";
    const fs::path assets = MakeAssets(dir / "tree", false, {"cross", "loop"});
    const EditorRun run{dir, "", assets};
    // Every road goes with the crossing: lv001 cannot be saved, and is left for lv002.
    const std::string unsaveable =
        "40 tap " + at({0.f, 0.f}) + "\n50 key Delete\n60 tap Levels Button\n70 tap lv002\n";
    for (int session = 0; session < 2; ++session) EXPECT_EQ(run(unsaveable, 90)["editor"]["name"], "lv002");
    EXPECT_EQ(RecoveryCopies(dir / "data").Of("lv001").size(), 2u);

    // The third session opens lv001 (the player's level) and restores the newest copy.
    const json editor = run("40 tap restoreButton\n", 60)["editor"];
    EXPECT_EQ(editor["name"], "lv001");
    EXPECT_TRUE(editor["data"]["edges"].empty());
    EXPECT_EQ(editor["modified"], true);
}

TEST(ScriptedDesigner, AFlatCrossingIsListedAtItsPlace) {
    EditorSession view(TestLevel("cross"));
    LevelData plus;
    plus.nodes = {{{4.f, 8.f}}, {{4.f, 12.f}}, {{0.f, 10.f}}, {{8.f, 10.f}}};
    plus.edges = {{0, 1, 0.f, 1}, {2, 3, 0.f, 1}};
    const json problems = OnFile(view.dir / "run", plus)("", 20)["editor"]["problems"];
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0]["text"], "road (4,8)-(4,12) crosses road (0,10)-(8,10) with no junction");
    EXPECT_EQ(problems[0]["at"], json::parse("[4.0, 10.0]"));
}

TEST(ScriptedDesigner, ARowIsMovedByShiftDragThenDrag) {
    EditorSession view(Ladder());
    const Pixels at{view};
    const json editor = OnFile(view.dir / "run", Ladder())("40 key M\n50 drag " + at({-1.f, 3.f}) + " " +
                                                               at({9.f, 5.f}) + " LeftShift\n70 drag " +
                                                               at({4.f, 4.f}) + " " + at({4.f, 7.f}) + "\n",
                                                           100)["editor"];
    EXPECT_EQ(Nodes(editor), (std::vector<Vec2>{{0, 0}, {4, 0}, {8, 0}, {0, 7}, {4, 7}, {8, 7}}));
    EXPECT_EQ(editor["selection"], json::parse(R"([{"kind": "node", "index": 3}, {"kind": "node", "index": 4},
                                                  {"kind": "node", "index": 5}])"));
}

TEST(ScriptedDesigner, AClickOnARoadsMiddleSplitsIt) {
    EditorSession view(TestLevel("cross"));
    const Pixels at{view};
    const fs::path dir = view.dir / "run";
    const json editor = OnFile(dir, LevelFile::Load(TestLevel("cross")))(
        "40 tap " + at({2.f, 0.f}) + "\n60 key LeftControl+Z\n70 key LeftControl+Y\n", 90)["editor"];
    const std::vector<Vec2> nodes = Nodes(editor);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes.back(), Vec2(2.f, 0.f));
    const json& edges = editor["data"]["edges"];
    ASSERT_EQ(edges.size(), 5u);
    EXPECT_EQ(edges[0]["end"], 5);
    EXPECT_EQ(edges[4]["begin"], 5);
    EXPECT_EQ(edges[0]["eggCount"].get<int>() + edges[4]["eggCount"].get<int>(), 2);  // the road had 2
}

TEST(ScriptedDesigner, TheListDuplicatesRenamesMovesAndDeletesLevelFiles) {
    EditorSession view(TestLevel("cross"));
    const fs::path dir = view.dir / "run";
    const fs::path assets = MakeAssets(dir / "tree", true, {"cross", "loop"});
    const EditorRun run{dir, "", assets};

    json editor = run("40 tap Levels Button\n50 tap duplicateButton\n", 70)["editor"];
    EXPECT_EQ(editor["name"], "lv003");
    EXPECT_EQ(editor["level"], 2);
    EXPECT_EQ(::test::ReadText(assets / "LevelList.csv"), "Level\nlv001\nlv003\nlv002\n");
    EXPECT_EQ(LevelFile::ToJson(LevelFile::Load(assets / "Levels" / "lv003.json")),
              LevelFile::ToJson(LevelFile::Load(TestLevel("cross"))));

    editor =
        run("40 tap Levels Button\n50 tap nameInput\n55 type first\n65 key Enter\n70 tap renameButton\n"
            "80 tap moveDownButton\n90 tap moveDownButton\n",
            110)["editor"];
    EXPECT_EQ(editor["name"], "first");
    EXPECT_EQ(editor["level"], 3);
    EXPECT_EQ(::test::ReadText(assets / "LevelList.csv"), "Level\nlv003\nlv002\nfirst\n");
    EXPECT_TRUE(fs::exists(assets / "Levels" / "first.json"));
    EXPECT_FALSE(fs::exists(assets / "Levels" / "lv001.json"));

    // Asked first; kept on "Keep", gone to the trash on "Delete".
    run("40 tap Levels Button\n50 tap lv002\n60 tap Levels Button\n70 tap deleteButton\n80 tap "
        "cancelDeleteButton\n",
        100);
    EXPECT_EQ(::test::ReadText(assets / "LevelList.csv"), "Level\nlv003\nlv002\nfirst\n");
    editor =
        run("40 tap Levels Button\n50 tap lv002\n60 tap Levels Button\n70 tap deleteButton\n"
            "80 tap confirmDeleteButton\n",
            100)["editor"];
    EXPECT_EQ(::test::ReadText(assets / "LevelList.csv"), "Level\nlv003\nfirst\n");
    EXPECT_TRUE(fs::exists(assets / "LevelTrash" / "lv002.json"));
    EXPECT_EQ(editor["name"], "first");  // the level after it takes its place
}

}  // namespace
}  // namespace Orvo::test
