// `orvo --editor --headless` run by a script in a folder of its own, with the pixels of level
// points as an editor session frames them, and a copy of the shipped assets to run it on.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EditorSession.h"

namespace Orvo::test {

// A copy of the shipped assets (linked, but for the levels and their list, which are copied) in
// `tree`/assets; with `checkout` the tree looks like a source checkout (CMakeLists.txt, src/).
inline std::filesystem::path MakeAssets(const std::filesystem::path& tree, bool checkout,
                                        const std::vector<std::string>& levels) {
    const std::filesystem::path assets = tree / "assets";
    std::filesystem::create_directories(assets / "Levels");
    for (const auto& entry : std::filesystem::directory_iterator(ORVO_SOURCE_ASSETS)) {
        const std::string name = entry.path().filename().string();
        if (name != "Levels" && name != "LevelList.csv")
            std::filesystem::create_directory_symlink(entry.path(), assets / name);
    }
    std::string list = "Level\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "lv00" + std::to_string(i + 1);
        std::filesystem::copy_file(TestLevel(levels[i]), assets / "Levels" / (name + ".json"));
        list += name + "\n";
    }
    std::ofstream(assets / "LevelList.csv") << list;
    if (checkout) {
        std::ofstream(tree / "CMakeLists.txt") << "# a checkout\n";
        std::filesystem::create_directories(tree / "src");
    }
    return assets;
}

// One run of the editor with `script`, `frames` long; its dump.
struct EditorRun {
    std::filesystem::path dir;
    std::string options;           // --level FILE, or nothing for the catalogue's levels
    std::filesystem::path assets;  // empty: the program's own

    nlohmann::json operator()(const std::string& script, int frames) const {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "input.txt") << script;
        const std::string env = assets.empty() ? "" : "ORVO_ASSETS=" + assets.string() + " ";
        const std::string command = env + ORVO_GAME_PROGRAM + " --editor --headless --seed 3 --data-dir " +
                                    (dir / "data").string() + " --frames " + std::to_string(frames) + " " +
                                    options + " --input " + (dir / "input.txt").string() + " --dump-state " +
                                    (dir / "state.json").string() + " 2>" + (dir / "log.txt").string();
        EXPECT_EQ(std::system(command.c_str()), 0) << ::test::ReadText(dir / "log.txt");
        std::ifstream in(dir / "state.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// A run in `dir` on its own copy of the test level `name` (`dir`/NAME.json), which it may save.
inline EditorRun OnCopyOf(const std::filesystem::path& dir, const std::string& name) {
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(TestLevel(name), dir / (name + ".json"));
    return {dir, "--level " + (dir / (name + ".json")).string(), {}};
}

// Script coordinates of level points, as the program's editor shows a level framed as `view` is.
struct Pixels {
    EditorSession& view;
    std::string operator()(engine::Vec2 p) const {
        const engine::Vec2 s = view.Screen(p);
        const float height = view.engine.input.ScreenSize().y;
        return std::to_string(s.x) + " " + std::to_string(height - s.y);
    }
};

}  // namespace Orvo::test
