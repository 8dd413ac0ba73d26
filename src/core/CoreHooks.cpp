/*
 * Looks the hooks up in the current engine's state, so they belong to that engine.
 */
#include "core/CoreHooks.h"

#include "engine/Engine.h"

namespace Orvo {

CoreHooks& CoreHooks::Current() {
    return engine::Engine::Current().state.Get<CoreHooks>();
}

}  // namespace Orvo
