// The game started over the shipped assets with one folder or list missing in turn: it names what
// is missing and plays on to the last frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

namespace fs = std::filesystem;

TEST(MissingAssets, EachMissingFolderIsNamedAndTheGameRunsOn) {
    struct Case {
        const char* entry;
        const char* named;  // in the log
        bool drawn;         // reported only once something is drawn, so only with a window
    };
    const Case cases[] = {
        {"Levels", "Levels/lv001", false},    {"LevelList.csv", "LevelList", false},
        {"Models", "Models/egg", false},      {"Sounds", "move_1", false},
        {"Themes", "Themes/", false},         {"ThemeData.json", "ThemeData", false},
        {"ShopData.json", "ShopData", false}, {"fonts", "fonts/", true},
    };
    const bool display = std::getenv("DISPLAY") != nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        test::TempFolder dir;
        fs::copy(ORVO_SOURCE_ASSETS, dir / "assets", fs::copy_options::recursive);
        fs::remove_all(dir / "assets" / c.entry);
        std::ofstream(dir / "input.txt") << "30 swipe right\n120 swipe left\n200 swipe up\n";
        const bool windowed = c.drawn && display;
        // The GL driver leaks a little at exit, which a sanitizer build would report.
        const std::string command =
            std::string(windowed ? "ASAN_OPTIONS=detect_leaks=0 " : "") +
            "ORVO_ASSETS=" + (dir / "assets").string() + " " + ORVO_GAME_PROGRAM + " --seed 3 --frames 300" +
            (windowed ? " --window 270x480" : " --headless --input " + (dir / "input.txt").string()) +
            " --data-dir " + (dir / "data").string() + " --dump-state " + (dir / "state.json").string() +
            " 2>" + (dir / "log.txt").string();
        const int status = std::system(command.c_str());
        const std::string log = test::ReadText(dir / "log.txt");
        EXPECT_EQ(status, 0) << log;
        if (!c.drawn || windowed) {
            EXPECT_NE(log.find(c.named), std::string::npos) << log;
        }
        std::ifstream in(dir / "state.json");
        const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(state.value("frames", 0), 300) << log;
    }
}

}  // namespace
#endif
