#include "engine/render/AnimatorController.h"

namespace engine {

void AnimatorController::AddState(AnimationState state) {
    if (default_.empty()) default_ = state.name;
    std::string name = state.name;
    states_[name] = std::move(state);
}

void AnimatorController::AddTrigger(const std::string& trigger, const std::string& state) {
    triggers_[trigger] = state;
}

const AnimationState* AnimatorController::FindState(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

const AnimationState* AnimatorController::TriggerTarget(const std::string& trigger) const {
    auto it = triggers_.find(trigger);
    return it == triggers_.end() ? nullptr : FindState(it->second);
}

}  // namespace engine
