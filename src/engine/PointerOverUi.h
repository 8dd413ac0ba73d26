// Whether a finger is over a user-interface control. The UI layer installs the real test; until
// then no finger is over anything.
//
//   if (engine::IsPointerOverControl(touch.fingerId)) return;  // a button, not the level
#pragma once

#include <functional>

namespace engine {

using PointerOverControlHook = std::function<bool(int fingerId)>;

// Replaces the test; an empty hook restores the default (never over a control).
void SetPointerOverControlHook(PointerOverControlHook hook);
bool IsPointerOverControl(int fingerId);

}  // namespace engine
