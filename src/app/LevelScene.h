// "level": one level's world (roads, eggs, river, fields, trees, buildings, ground) in a theme,
// under the gameplay camera's framing of that level, looking at its start. Nothing moves; it is
// for looking at levels and taking screenshots of them.
//
//   orvo --scene level --level assets/Levels/lv003.json --theme autumn --frames 20 --screenshot a.png
#pragma once

#include <optional>
#include <string>

#include "engine/World.h"
#include "level/LevelData.h"

namespace app {

inline constexpr const char* kLevelScene = "level";

struct LevelSceneSettings {
    std::optional<Orvo::LevelData> level;  // none: the catalogue's first level
    std::string theme;                     // empty: drawn from the theme list
};

void RegisterLevelScene(engine::World& world, LevelSceneSettings settings);

}  // namespace app
