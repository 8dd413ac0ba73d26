// The dump's view points are where the window shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/Bitmap.h"
#include "engine/Math.h"
#include "level/LevelFile.h"

namespace {

// The colour at pixel `p` from the top left; the bitmap keeps its rows bottom first.
engine::Vec3 ColourAt(const engine::Bitmap& shot, engine::Vec2 p) {
    const uint8_t* c = shot.Pixel(int(p.x), shot.Height() - 1 - int(p.y));
    return {float(c[0]), float(c[1]), float(c[2])};
}

// Every junction the dump places on the screen is a road crossing there in the screenshot of the
// same frame: a few pixels along its roads the colour is the same, and off the roads (into the
// field or the ground beside them) it is another. (A corner's road is rounded off inside it.)
TEST(ViewOnScreen, EachDumpedNodeLiesOnItsRoadInTheScreenshot) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    test::TempFolder dir;
    const std::string level = ORVO_SOURCE_ASSETS "/Levels/lv030.json";
    {
        std::ofstream script(dir / "input.txt");
        script << "5 tap 300 650\n";  // the home screen goes, the leader waits for a swipe
    }
    const std::string command = std::string(ORVO_GAME_PROGRAM) +
                                " --window 600x1300 --frames 60 --data-dir " + (dir / "data").string() +
                                " --level " + level + " --input " + (dir / "input.txt").string() +
                                " --screenshot " + (dir / "shot.png").string() + " --dump-state " +
                                (dir / "state.json").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string error;
    const auto shot = engine::Bitmap::LoadFile(dir / "shot.png", error);
    ASSERT_TRUE(shot) << error;
    std::ifstream file(dir / "state.json");
    const nlohmann::json dump = nlohmann::json::parse(file);
    const nlohmann::json& view = dump["view"];
    const int leaderAt = dump["node"];  // the waiting leader and its arrows stand over that one
    ASSERT_EQ(view["size"], nlohmann::json::array({600.0, 1300.0}));
    const Orvo::LevelData data = Orvo::LevelFile::Load(level);
    ASSERT_EQ(view["nodes"].size(), data.nodes.size());
    auto at = [&](size_t i) { return engine::Vec2(float(view["nodes"][i][0]), float(view["nodes"][i][1])); };
    std::vector<int> roads(data.nodes.size());
    for (const Orvo::EdgeData& e : data.edges) ++roads[size_t(e.begin)], ++roads[size_t(e.end)];
    int junctions = 0;
    for (const Orvo::EdgeData& e : data.edges) {
        for (const auto& [from, to] : {std::pair(e.begin, e.end), std::pair(e.end, e.begin)}) {
            if (roads[size_t(from)] < 3 || from == leaderAt) continue;
            ++junctions;
            const engine::Vec2 p = at(size_t(from)), along = glm::normalize(at(size_t(to)) - p);
            const engine::Vec2 across{-along.y, along.x};
            // Past the junction's marker, on the road towards `to`, and on the road the other way.
            const engine::Vec3 road = ColourAt(*shot, p + along * 14.f);
            SCOPED_TRACE("node " + std::to_string(from) + " towards " + std::to_string(to));
            EXPECT_LT(glm::length(ColourAt(*shot, p + across * 14.f) - road) *
                          glm::length(ColourAt(*shot, p - across * 14.f) - road),
                      40.f * 40.f);  // a crossing road at least one way across
            // Off the road on at least one side: a road's width is about 30 pixels here.
            const float offSides =
                std::max(glm::length(ColourAt(*shot, p + along * 30.f + across * 30.f) - road),
                         glm::length(ColourAt(*shot, p + along * 30.f - across * 30.f) - road));
            EXPECT_GT(offSides, 40.f);
        }
    }
    EXPECT_GT(junctions, 10);
}

}  // namespace
