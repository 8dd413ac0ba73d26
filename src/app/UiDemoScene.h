// A panel with one of each UI control, to look at the UI's drawing and try its controls:
// `orvo --scene ui-demo`.
#pragma once

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace app {

inline constexpr const char* kUiDemoScene = "ui-demo";

// The coin bar, the card of controls and the buttons, laid out over `parent` (a canvas or a
// stretched element of one).
void BuildUiDemoPanel(engine::World& world, engine::SceneObject& parent);
void RegisterUiDemoScene(engine::World& world);

}  // namespace app
