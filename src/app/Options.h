// The command line of the orvo program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/SdkSettings.h"

namespace app {

struct Options {
    bool headless = false;
    long frames = -1;  // -1: run until quit
    std::string dataDir;
    uint32_t seed = 0;  // 0: from the clock
    int windowWidth = 540;
    int windowHeight = 960;
    std::string scene;       // empty: the default scene
    std::string screenshot;  // PNG written of the last frame (--frames), desktop only
    std::string levelFile;   // a level file (--level): the level shown, or played instead of the catalogue's
    std::string theme;       // a theme name (--theme) for the level scene; empty: a random one
    bool help = false;
    sdk::AnalyticsCheck analytics = sdk::AnalyticsCheck::Available;  // what the dependency check answers
    std::string input;                                               // a script of timed input (InputScript)
    std::string dumpState;  // where to write the level's state as JSON at exit
    long dumpEvery = 0;     // > 0: the state every so many frames too, one JSON object a line
    bool editor = false;    // open the level editor (on --level FILE, or the profile's level)
    long soak = 0;          // levels a bot plays through the whole game (SoakBot); 0: none
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
