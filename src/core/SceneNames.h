// Scene asset names by SceneID.
#pragma once

#include <array>
#include <string>

#include "core/SceneID.h"

namespace Orvo {

class SceneNames {
public:
    static constexpr const char* INVALID_SCENE = "InvalidScene";
    static constexpr std::array<const char*, 10> ScenesNameArray = {
        "GameManager", "Revive",   "Gameplay", "Home", "Rate",
        "Exit",        "Complete", "GlobalUI", "Shop", "LevelEditor",
    };

    // "InvalidScene" for GameManager (never opened through the manager), END and anything outside.
    static std::string GetSceneName(SceneID scene);
    // The id whose name this is, or END.
    static SceneID GetSceneID(const std::string& name);
};

class ExtentionHelpers {
public:
    static std::string GetName(SceneID scene) { return SceneNames::GetSceneName(scene); }
};

}  // namespace Orvo
