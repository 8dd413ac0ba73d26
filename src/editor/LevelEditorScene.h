// The "LevelEditor" scene asset: the frame with its top-down camera, the level's world in the
// editor theme, the four edit modes with their tools and markers, the mode buttons, the road
// panel, the level list and the status line.
//
//   LevelEditorScene::Register(engine.world, {.levelFile = "my.json"});
//   SceneManager::Instance()->OpenScene(SceneID::LevelEditor);
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/World.h"
#include "level/LevelData.h"

namespace Orvo {

struct LevelEditorSettings {
    std::filesystem::path levelFile;  // empty: the catalogue's levels, from the profile's level on
    std::string theme;                // empty: the first of the theme list
    // Plays a level file of its own (the catalogue's levels play by number).
    std::function<void(const LevelData&)> playFile;
};

class LevelEditorScene {
public:
    static constexpr const char* NAME = "LevelEditor";

    static void Register(engine::World& world, LevelEditorSettings settings = {});

private:
    static void Build(engine::World& world, const LevelEditorSettings& settings);
};

}  // namespace Orvo
