// "demo": every generated model on a ground plane with shadows, seen by the game's tilted camera.
#pragma once

#include "engine/World.h"

namespace app {

inline constexpr const char* kDemoScene = "demo";

void RegisterDemoScene(engine::World& world);

}  // namespace app
