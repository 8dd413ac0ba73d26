// The tuning panel opened over a plain background, to look at it and try it:
// `orvo --scene tuning`.
#pragma once

#include "engine/World.h"

namespace app {

inline constexpr const char* kTuningScene = "tuning";

void RegisterTuningScene(engine::World& world);

}  // namespace app
