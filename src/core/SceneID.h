// The game's screens and popups by number, and how a screen opens.
#pragma once

#include <cstdint>

namespace Orvo {

enum class SceneID : int32_t {
    GameManager = 0,
    Revive = 1,
    Gameplay = 2,
    Home = 3,
    Rate = 4,
    Exit = 5,
    Complete = 6,
    GlobalUI = 7,
    Shop = 8,
    LevelEditor = 9,
    END = 10,  // the topmost screen in CloseScene(), and the answer to an unknown name
};

enum class SceneOpenType {
    Single = 0,    // replaces every visible screen
    Additive = 1,  // goes on top
};

}  // namespace Orvo
