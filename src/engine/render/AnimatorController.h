// The states of a procedural animation: each state moves named nodes of a model with simple
// waves (bob, hop, swing, squash, rotate); triggers jump to a state from any state; a state that
// does not loop goes on to its next state when it ends. Shared by every animator that plays it.
//
//   auto birds = std::make_shared<AnimatorController>();
//   birds->AddState({"Run", 0.4f, true, "", {{"body", MotionKind::Hop, {0, 1, 0}, 0.05f, 2}}});
//   birds->AddTrigger("Falling", "Falling");
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/NodePose.h"

namespace engine {

enum class MotionKind {
    Bob,     // moves along `axis` by amplitude x sin (units)
    Hop,     // moves along `axis` by amplitude x |sin| (units): a bounce that never dips below rest
    Swing,   // turns about `axis` by amplitude x sin (degrees)
    Squash,  // stretches along `axis` by amplitude x sin (fraction) and thins the other two axes
    Rotate,  // turns about `axis` steadily, amplitude degrees per cycle
};

struct Motion {
    std::string node;  // a node below the animator's object; empty: the object itself
    MotionKind kind = MotionKind::Bob;
    Vec3 axis{0.f, 1.f, 0.f};
    float amplitude = 0.f;
    float cycles = 1.f;  // waves per run of the state
    float phase = 0.f;   // fraction of a wave
    float offset = 0.f;  // held the whole state: units, degrees or fraction, as for amplitude
};

struct AnimationState {
    std::string name;
    float length = 1.f;  // seconds per run
    bool loop = true;
    std::string next;  // played when a state that does not loop ends; empty: hold the last pose
    std::vector<Motion> motions;
};

// A motion ready to play: its node as an index into AnimatorController::Nodes() and its axis made
// a unit vector once, not every frame (for turns, ready for glm::angleAxis in radians).
struct PreparedMotion {
    size_t node = 0;
    MotionKind kind = MotionKind::Bob;
    Vec3 axis{0.f, 1.f, 0.f};
    float amplitude = 0.f;
    float cycles = 1.f;
    float phase = 0.f;
    float offset = 0.f;
};

class AnimatorController;

// The poses of every node in one state, worked out kPerSecond times a second of the state from one
// set of rest poses. Animators of the same model share them, so a long tail poses its animals
// without working out a single wave for each.
class SampledPoses {
public:
    // Close enough that no frame shows the step: a few milliseconds of the state at most.
    static constexpr float kPerSecond = 240.f;

    SampledPoses(const AnimatorController& controller, const AnimationState& state,
                 std::vector<NodePose> rest);
    // One pose per node, nearest `time` (runs of the state, as Animator::NormalizedTime counts them).
    const NodePose* At(float time) const;
    const AnimationState& State() const { return *state_; }
    const std::vector<NodePose>& Rest() const { return rest_; }

private:
    const AnimationState* state_;
    std::vector<NodePose> rest_;
    size_t steps_;                 // samples per run, the last one at its end
    std::vector<NodePose> poses_;  // steps_ + 1 samples of rest_.size() poses
};

class AnimatorController {
public:
    // Adds or replaces a state; the first state added is the default one.
    void AddState(AnimationState state);
    // Setting `trigger` on an animator plays `state` from its start, whatever plays now.
    void AddTrigger(const std::string& trigger, const std::string& state);

    const AnimationState* FindState(const std::string& name) const;
    // The state a trigger leads to, or null for an unknown trigger.
    const AnimationState* TriggerTarget(const std::string& trigger) const;
    const std::string& DefaultState() const { return default_; }
    const std::map<std::string, AnimationState>& States() const { return states_; }
    // Every node a state moves, each once: the states by name, their motions in order.
    const std::vector<std::string>& Nodes() const { return nodes_; }
    // The motions of one of this controller's states, in their order.
    const std::vector<PreparedMotion>& Prepared(const AnimationState& state) const;
    // Moves `poses`, one per node in Nodes() and holding their rest poses, into `state` at `time`.
    void Evaluate(const AnimationState& state, float time, NodePose* poses) const;
    // The samples of one of this controller's states from these rest poses, made on first use.
    std::shared_ptr<const SampledPoses> Sampled(const AnimationState& state,
                                                const std::vector<NodePose>& rest) const;
    // Crossfade between states, in seconds.
    float transition = 0.15f;

private:
    void Prepare();

    std::map<std::string, AnimationState> states_;
    std::vector<std::string> nodes_;
    std::map<std::string, std::vector<PreparedMotion>> prepared_;  // by state name
    std::map<std::string, std::string> triggers_;
    std::string default_;
    mutable std::vector<std::shared_ptr<const SampledPoses>> sampled_;  // by state and rest poses
};

}  // namespace engine
