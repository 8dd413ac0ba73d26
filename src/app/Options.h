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
    bool help = false;
    sdk::AnalyticsCheck analytics = sdk::AnalyticsCheck::Available;  // what the dependency check answers
    std::string level;      // a level file played instead of the catalogue's level
    std::string input;      // a script of timed input (InputScript)
    std::string dumpState;  // where to write the level's state as JSON at exit
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace app
