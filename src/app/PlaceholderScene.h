// The scene shown until the game's own scenes exist: a slowly shifting background.
#pragma once

#include "engine/World.h"

namespace app {

inline constexpr const char* kPlaceholderScene = "Placeholder";

void RegisterPlaceholderScene(engine::World& world);

}  // namespace app
