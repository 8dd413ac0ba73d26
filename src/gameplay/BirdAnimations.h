// The animation states of the bird models ("Run", "Idle3", "Idle2", "Falling") and the triggers
// "Falling" and "Idle2", driving their nodes body, head, wing_l, wing_r, leg_l and leg_r.
#pragma once

#include <memory>

#include "engine/render/AnimatorController.h"

namespace Orvo {

std::shared_ptr<const engine::AnimatorController> BirdAnimations();

}  // namespace Orvo
