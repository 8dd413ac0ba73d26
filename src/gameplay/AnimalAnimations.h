// The animation states of the animal models ("Run", "Idle3", "Idle2", "Falling") and the triggers
// "Falling" and "Idle2", one controller per body plan: birds drive the nodes body, head, wing_l,
// wing_r, leg_l and leg_r; four-legged animals body, head, tail, leg_fl, leg_fr, leg_bl and leg_br.
//
//   animator.controller = AnimationsFor(*model);
#pragma once

#include <memory>

#include "engine/render/AnimatorController.h"
#include "engine/render/Model.h"

namespace Orvo {

std::shared_ptr<const engine::AnimatorController> BirdAnimations();
// Lying down drops the body by most of `hipHeight` (model units), so it suits the legs' length.
std::shared_ptr<const engine::AnimatorController> FourLegAnimations(float hipHeight);
// The controller of a model's body plan: four legs when it has a node "leg_fl", else a bird.
std::shared_ptr<const engine::AnimatorController> AnimationsFor(const engine::Model& model);

}  // namespace Orvo
