/*
 * Holds animation states and turns their motions into tables of node poses. Adding a state
 * rebuilds the node list and the prepared motions, in which node names have become indices.
 * Sampled hands out one SampledPoses per state and set of rest poses; its constructor runs
 * Evaluate for each step, and At picks the nearest stored row, so playback needs no trigonometry.
 * Rows keep the order of the node list.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <cmath>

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
    sampled_.clear();
    for (const auto& [name, state] : states_) {
        std::vector<PreparedMotion>& motions = prepared_[name];
        for (const Motion& m : state.motions) {
            auto it = std::find(nodes_.begin(), nodes_.end(), m.node);
            if (it == nodes_.end()) it = nodes_.insert(nodes_.end(), m.node);
            // Normalising a zero axis would give NaN, so it falls back to the Y axis.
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

// Adds the state's motions to what poses already holds, so the caller fills in the rest poses
// first, one per node; motions on the same node stack in their listed order.
void AnimatorController::Evaluate(const AnimationState& state, float time, NodePose* poses) const {
    constexpr float kTau = 6.28318530718f;
    const float t = state.loop ? time - std::floor(time) : Clamp01(time);
    for (const PreparedMotion& m : Prepared(state)) {
        NodePose& p = poses[m.node];
        const float wave = std::sin(kTau * (m.cycles * t + m.phase));
        switch (m.kind) {
            case MotionKind::Bob:
                p.position += m.axis * (m.amplitude * wave + m.offset);
                break;
            case MotionKind::Hop:
                p.position += m.axis * (m.amplitude * std::abs(wave) + m.offset);
                break;
            case MotionKind::Swing:
                p.rotation = p.rotation * glm::angleAxis((m.amplitude * wave + m.offset) * kDegToRad, m.axis);
                break;
            case MotionKind::Rotate:
                p.rotation =
                    p.rotation * AngleAxis(m.amplitude * (m.cycles * t + m.phase) + m.offset, m.axis);
                break;
            case MotionKind::Squash: {
                const float s = 1.f + m.amplitude * wave + m.offset;
                const Vec3 a = glm::abs(m.axis);
                // The other two axes shrink as this one grows, which keeps the volume: s = 1.21
                // along Y gives 1 / 1.1, about 0.91, on X and Z. The floor of 0.05 keeps the root
                // real and thin below 4.5.
                const float thin = 1.f / std::sqrt(std::max(s, 0.05f));
                p.scale *= a * s + (Vec3(1.f) - a) * thin;
                break;
            }
        }
    }
}

std::shared_ptr<const SampledPoses> AnimatorController::Sampled(const AnimationState& state,
                                                                const std::vector<NodePose>& rest) const {
    for (const auto& s : sampled_) {
        // Rest poses must match exactly: animators with equal ones share a table, and a
        // differently posed model gets its own.
        if (&s->State() == &state && s->Rest() == rest) return s;
    }
    return sampled_.emplace_back(std::make_shared<const SampledPoses>(*this, state, rest));
}

SampledPoses::SampledPoses(const AnimatorController& controller, const AnimationState& state,
                           std::vector<NodePose> rest)
    : state_(&state),
      rest_(std::move(rest)),
      steps_(size_t(std::max(1.f, std::ceil(state.length * kPerSecond)))) {
    const size_t nodes = rest_.size();
    poses_.reserve((steps_ + 1) * nodes);
    // One row more than steps_, for time 1; in a loop that time wraps to 0, so the last row
    // repeats the first.
    for (size_t i = 0; i <= steps_; ++i) {
        poses_.insert(poses_.end(), rest_.begin(), rest_.end());
        controller.Evaluate(state, float(i) / float(steps_), &poses_[i * nodes]);
    }
}

const NodePose* SampledPoses::At(float time) const {
    const float t = state_->loop ? time - std::floor(time) : Clamp01(time);
    // Rounds to the nearest row: with 30 steps, a time of 0.51 gives 15.8 and so row 15.
    const size_t i = std::min(steps_, size_t(t * float(steps_) + 0.5f));
    return &poses_[i * rest_.size()];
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
    // The state is looked up by name on each call, so a trigger may be added before its state.
    return it == triggers_.end() ? nullptr : FindState(it->second);
}

}  // namespace engine
