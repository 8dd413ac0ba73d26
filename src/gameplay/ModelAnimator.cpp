/*
 * Forwards states and triggers to the engine's Animator, and ignores them while none is set.
 */
#include "gameplay/ModelAnimator.h"

namespace Orvo {

void ModelAnimator::Play(const std::string& state, float normalizedTime) {
    if (animator) animator->Play(state, -1, normalizedTime);
}

void ModelAnimator::SetTrigger(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace Orvo
