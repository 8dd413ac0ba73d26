// A panel with one of each UI control, to look at the UI's drawing and try its controls:
// `orvo --scene ui-demo`.
#pragma once

#include "engine/World.h"

namespace app {

inline constexpr const char* kUiDemoScene = "ui-demo";

void RegisterUiDemoScene(engine::World& world);

}  // namespace app
