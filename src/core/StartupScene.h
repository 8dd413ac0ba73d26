// The start-up scene the program loads first: the game manager and the scene manager.
#pragma once

#include "engine/World.h"

namespace Orvo {

inline constexpr const char* kStartupScene = "GameManager";

void RegisterStartupScene(engine::World& world);

}  // namespace Orvo
