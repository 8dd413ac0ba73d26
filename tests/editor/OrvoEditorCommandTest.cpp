// `orvo --editor` run headless on a level file with a script of mouse input, judged by its state
// dump and by the level it saved, which the designers' checker must pass.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "EditorSession.h"
#include "model/LevelSolver.h"

namespace Orvo::test {
namespace {

using engine::Vec2;

TEST(OrvoEditorCommand, ADesignersScriptedSessionIsDumpedAndSavedAsACheckedLevel) {
    // Where the program's editor shows each level point: as this one shows it, on the same screen.
    // The program edits this session's copy of the level, which the session leaves unchanged.
    EditorSession view(TestLevel("cross"));
    const ::test::TempFolder& dir = view.dir;
    const std::filesystem::path level = view.file;
    auto at = [&](Vec2 p) {
        const Vec2 s = view.Screen(p);
        return std::to_string(s.x) + " " + std::to_string(960.f - s.y);
    };
    std::ostringstream script;
    script << "40 tap " << at({4.f, 3.f}) << "\n"                            // a node
           << "50 drag " << at({4.f, 0.f}) << " " << at({4.f, 3.f}) << "\n"  // a road to it
           << "70 tap 456 36\n"                                              // the Decor button
           << "80 tap " << at({2.f, 2.f}) << "\n"                            // a tree
           << "90 tap 200 36\n"                                              // the River button
           << "100 tap " << at({-6.f, -8.f}) << "\n"
           << "110 tap " << at({6.f, -9.f}) << "\n"
           << "120 key Escape\n"
           << "130 key LeftControl+S\n";
    std::ofstream(dir / "input.txt") << script.str();
    const auto dump = dir / "state.json";
    const std::string command = std::string(ORVO_GAME_PROGRAM) + " --editor --headless --seed 3 --data-dir " +
                                (dir / "data").string() + " --frames 240 --level " + level.string() +
                                " --input " + (dir / "input.txt").string() + " --dump-state " +
                                dump.string() + " 2>" + (dir / "log.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << ::test::ReadText(dir / "log.txt");
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false)["editor"];
    EXPECT_EQ(state["mode"], "river");
    EXPECT_EQ(state["modified"], false);
    EXPECT_EQ(state["name"], "cross");

    const nlohmann::json& data = state["data"];
    ASSERT_EQ(data["edges"].size(), 5u) << data.dump();
    EXPECT_EQ(data["edges"][4],
              nlohmann::json::parse(R"({"begin": 1, "end": 5, "height": 0.0, "eggCount": 0})"));
    EXPECT_EQ(data["nodes"][5]["position"], nlohmann::json::parse(R"({"x": 4.0, "y": 3.0})"));
    ASSERT_EQ(data["decorations"].size(), 1u);
    EXPECT_LE(data["decorations"][0]["type"].get<int>(), DecorationData::Tree);
    EXPECT_EQ(data["riverPoints"], nlohmann::json::parse(R"([{"x": -6, "y": -8}, {"x": 6, "y": -8}])"));
    // What was saved is what was dumped, and the checker passes it.
    EXPECT_EQ(LevelFile::ToJson(LevelFile::Load(level)), data);
    const std::string check = std::string(ORVO_LEVEL_TOOL) + " check " + level.string() + " >" +
                              (dir / "check.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(check.c_str()), 0) << ::test::ReadText(dir / "check.txt");
    // The solver's verdict on the level as it was left, solved over the frames after the last edit:
    // every road of the cross ends in a dead end, so no way takes the eggs of them all.
    LevelPlay play(LevelFile::FromJson(data, "cross"));
    ASSERT_EQ(Solve(play).verdict, Verdict::Unwinnable);
    EXPECT_EQ(state["verdict"], "not winnable");
    EXPECT_TRUE(state["swipes"].is_null());
}

}  // namespace
}  // namespace Orvo::test
