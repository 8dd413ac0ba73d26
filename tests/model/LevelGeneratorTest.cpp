// orvo-level generate: the same seed and targets make the same file, which the checker takes and
// whose stats meet the targets it was given; a circuit is long; bad targets are refused. And the
// family stats reads off a level's roads, which generate's --family asks for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "level/LayoutCheck.h"
#include "level/LevelFile.h"

#ifdef ORVO_LEVEL_TOOL
namespace Orvo {
namespace {

int RunTool(const std::string& arguments, const std::filesystem::path& out) {
    const std::string command =
        std::string(ORVO_LEVEL_TOOL) + " " + arguments + " >" + out.string() + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelGenerator, MakesTheSameCheckedLevelTwiceMeetingItsTargets) {
    const ::test::TempFolder dir;
    // Fewer playouts than the thousand of a shipped level's measure keep the test quick.
    const std::string targets =
        "--random-win 0.1..0.6 --nodes 12..30 --family river,pocket --first-road-loses --playouts 100";
    ASSERT_EQ(RunTool("generate --seed 12 --out " + (dir / "a.json").string() + " " + targets, dir / "a.out"),
              0);
    ASSERT_EQ(RunTool("generate --seed 12 --out " + (dir / "b.json").string() + " " + targets, dir / "b.out"),
              0);
    EXPECT_EQ(Read(dir / "a.json"), Read(dir / "b.json"));
    const nlohmann::json said = nlohmann::json::parse(Read(dir / "a.out"));
    EXPECT_EQ(RunTool("check " + (dir / "a.json").string(), dir / "check.out"), 0) << Read(dir / "check.out");

    ASSERT_EQ(RunTool("stats --json --playouts 100 " + (dir / "a.json").string(), dir / "stats.out"), 0);
    const nlohmann::json stats = nlohmann::json::parse(Read(dir / "stats.out"));
    EXPECT_EQ(stats["winnable"], true);
    EXPECT_EQ(stats["fewest"], true);
    EXPECT_EQ(stats["family"], "pocket+river");
    EXPECT_EQ(said["family"], "pocket+river");
    EXPECT_LT(stats["firstWins"], stats["firstRoads"]);
    EXPECT_GE(stats["randomWin"], 0.1);
    EXPECT_LE(stats["randomWin"], 0.6);
    EXPECT_EQ(stats["randomWin"], said["randomWin"]);
    EXPECT_EQ(stats["swipes"], said["swipes"]);
    EXPECT_GE(stats["nodes"], 12);
    EXPECT_LE(stats["nodes"], 30);
    EXPECT_GT(stats["height"], stats["width"]);
    EXPECT_GT(stats["bridges"], 0);  // over the river
    const nlohmann::json level = nlohmann::json::parse(Read(dir / "a.json"));
    EXPECT_GE(level["riverPoints"].size(), 2u);
    EXPECT_FALSE(level["decorations"].empty());
    EXPECT_FALSE(level["fields"].empty());
}

// The circuit: a long road round the level with loops and dead ends off it, its fewest swipes
// still proven, whole on a phone, and clean by the editor's layout check with a river across.
TEST(LevelGenerator, LaysALongCircuitWhoseFewestSwipesAreProven) {
    const ::test::TempFolder dir;
    const std::filesystem::path file = dir / "circuit.json";
    const std::string targets =
        "--circuit --family ring,pocket,river --swipes 30..45 --first-road-loses --playouts 100";
    ASSERT_EQ(RunTool("generate --seed 3 --out " + file.string() + " " + targets, dir / "made.out"), 0);
    ASSERT_EQ(RunTool("stats --json --playouts 100 " + file.string(), dir / "stats.out"), 0);
    const nlohmann::json stats = nlohmann::json::parse(Read(dir / "stats.out"));
    EXPECT_EQ(stats["fewest"], true);
    EXPECT_GE(stats["swipes"], 30);
    EXPECT_EQ(stats["family"], "ring+pocket+river");
    EXPECT_EQ(stats["fitsPhone"], true);
    EXPECT_LT(stats["firstWins"], stats["firstRoads"]);
    EXPECT_GT(stats["bridges"], 0);
    for (const LayoutProblem& p : CheckLayout(LevelFile::Load(file.string()))) ADD_FAILURE() << p.text;
}

TEST(LevelGenerator, RefusesBadTargetsAndSaysWhenNoneCouldBeMet) {
    const ::test::TempFolder dir;
    const std::string out = " --out " + (dir / "x.json").string();
    for (const char* bad : {"--random-win 0.5..0.2", "--random-win 2..3", "--swipes 5", "--family lake",
                            "--nodes a..b", "--attempts 0"}) {
        EXPECT_EQ(RunTool(std::string("generate --seed 1") + out + " " + bad, dir / "bad.out"), 2) << bad;
    }
    EXPECT_EQ(RunTool("generate" + out, dir / "bad.out"), 2);  // no seed
    EXPECT_EQ(RunTool("generate --seed 1 --attempts 2 --nodes 500..600" + out, dir / "none.out"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.json"));
}

// One small level per family (and one of two), each named by its file.
TEST(LevelFamilies, AreReadOffTheRoadsOfEachKindOfNetwork) {
    const ::test::TempFolder dir;
    for (const char* family : {"lattice", "ring", "eight", "ladder", "spiral", "corridor", "knot", "pocket",
                               "river", "ring+pocket"}) {
        const std::string file = std::string(ORVO_TEST_DATA) + "/levels/families/" + family + ".json";
        ASSERT_EQ(RunTool("stats --json --playouts 1 " + file, dir / "stats.out"), 0) << family;
        EXPECT_EQ(nlohmann::json::parse(Read(dir / "stats.out"))["family"], family);
    }
}

}  // namespace
}  // namespace Orvo
#endif
