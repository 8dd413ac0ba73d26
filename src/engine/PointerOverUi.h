// Whether a finger is over a user-interface control of the current engine. Its UI event system
// answers it once it is running; until then (and headless without UI) no finger is over a control.
//
//   if (!engine::IsPointerOverControl(touch.fingerId)) StartSwipe(touch);
#pragma once

#include <functional>

namespace engine {

using PointerOverControlTest = std::function<bool(int fingerId)>;

bool IsPointerOverControl(int fingerId);

// Installs the test the current engine's UI answers with (an empty one: never over a control);
// returns the previous test so a UI that goes away can put it back.
PointerOverControlTest SetPointerOverControlTest(PointerOverControlTest test);

}  // namespace engine
