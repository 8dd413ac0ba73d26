// The orvo program run headless on a test level with a script that taps buttons by name, and what
// it left: the exit status, the state dump, its log and the analytics log.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "data/SaveFile.h"
#include "data/SaveSettings.h"

#ifdef ORVO_GAME_PROGRAM
namespace test {

// A save file in the session folder's data, as the game writes it.
inline void WriteSave(const TempFolder& dir, const std::string& profile) {
    std::filesystem::create_directories(dir / "data");
    const auto failed =
        Orvo::SaveFile::Write(dir / "data/save.dat", profile, Orvo::SaveSettings{}.passPhrase);
    ASSERT_FALSE(failed) << *failed;
}

struct Session {
    int status;
    nlohmann::json state;
    std::string log;
    std::string analytics;

    std::vector<std::string> Screens() const { return state["screens"].get<std::vector<std::string>>(); }
    // The lines of the analytics log, parsed, in order.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::istringstream in(analytics);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    size_t Count(const std::string& event) const {
        size_t n = 0;
        for (size_t at = analytics.find("\"" + event + "\",\"parameters\":{},\"service\":\"analytics\"");
             at != std::string::npos;
             at = analytics.find("\"" + event + "\",\"parameters\":{},\"service\":\"analytics\"", at + 1))
            ++n;
        return n;
    }
};

// Runs the program on the test level `level` (the catalogue's when empty) with `script`; `files`
// (name, text) go into the data folder first (remote_config.json, ads.json, ...); `options` are more
// of its command line.
inline Session Play(const TempFolder& dir, const std::string& level, const std::string& script, int frames,
                    const std::vector<std::pair<std::string, std::string>>& files = {},
                    const std::string& options = "") {
    std::filesystem::create_directories(dir / "data");
    for (const auto& [name, text] : files) WriteText(dir / "data" / name, text);
    std::ofstream(dir / "input.txt") << script;
    const auto dump = dir / "state.json";
    const std::string command =
        std::string(ORVO_GAME_PROGRAM) + " --headless --seed 3 --data-dir " + (dir / "data").string() +
        " --frames " + std::to_string(frames) +
        (level.empty() ? "" : " --level " + std::string(ORVO_TEST_DATA) + "/levels/" + level + ".json") +
        " --input " + (dir / "input.txt").string() + " --dump-state " + dump.string() + " " + options +
        " 2>" + (dir / "log.txt").string();
    const int status = std::system(command.c_str());
    Session run{WEXITSTATUS(status), {}, ReadText(dir / "log.txt"), {}};
    std::ifstream in(dump);
    if (in) run.state = nlohmann::json::parse(in, nullptr, false);
    if (std::filesystem::exists(dir / "data/analytics.log"))
        run.analytics = ReadText(dir / "data/analytics.log");
    return run;
}

}  // namespace test
#endif
