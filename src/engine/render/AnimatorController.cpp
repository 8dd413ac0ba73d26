#include "engine/render/AnimatorController.h"

#include <algorithm>

namespace engine {

void AnimatorController::AddState(AnimationState state) {
    if (default_.empty()) default_ = state.name;
    std::string name = state.name;
    states_[name] = std::move(state);
    Prepare();
}

void AnimatorController::Prepare() {
    nodes_.clear();
    prepared_.clear();
    for (const auto& [name, state] : states_) {
        std::vector<PreparedMotion>& motions = prepared_[name];
        for (const Motion& m : state.motions) {
            auto it = std::find(nodes_.begin(), nodes_.end(), m.node);
            if (it == nodes_.end()) it = nodes_.insert(nodes_.end(), m.node);
            Vec3 axis = glm::length(m.axis) > 0.f ? glm::normalize(m.axis) : Vec3(0.f, 1.f, 0.f);
            // A turn's axis as AngleAxis would pass it on, so playing need not normalise it again.
            if (m.kind == MotionKind::Swing || m.kind == MotionKind::Rotate) axis = glm::normalize(axis);
            motions.push_back(
                {size_t(it - nodes_.begin()), m.kind, axis, m.amplitude, m.cycles, m.phase, m.offset});
        }
    }
}

const std::vector<PreparedMotion>& AnimatorController::Prepared(const AnimationState& state) const {
    static const std::vector<PreparedMotion> none;
    auto it = prepared_.find(state.name);
    return it == prepared_.end() ? none : it->second;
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
