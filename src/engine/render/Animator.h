// Plays the states of an AnimatorController on the named nodes below its object. Each node keeps
// the pose it had when the animator started (its rest pose); a state's motions are applied on top
// of it every frame, and changing state crossfades from the old pose. The nodes follow a row of
// the state's shared samples (or of this animator's crossfade) rather than being written, so a
// frame of a long tail touches no node; a node placed by hand is taken back on the next frame.
//
//   auto& animator = animal.AddComponent<Animator>();
//   animator.controller = birds;
//   animator.Play("Run", -1, 0.4f);   // from 40 % into the state
//   animator.SetTrigger("Falling");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class SceneObject;

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.f;  // 2 plays twice as fast

    // Plays `state` from `normalizedTime` (0 = its start, 1 = its end). `layer` is accepted for
    // callers that name one; there is a single layer. An unknown state is logged and ignored.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0.f);
    // Plays the state the trigger leads to; an unknown trigger is logged and ignored.
    void SetTrigger(const std::string& trigger);
    bool HasState(const std::string& state) const;
    // Empty before anything plays.
    const std::string& CurrentState() const;
    // Runs of the current state so far: 0.5 halfway through the first, 1.5 halfway through the second.
    float NormalizedTime() const { return time_; }

    Animator() = default;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;
    ~Animator() override;

    void Start() override;
    void Update() override;
    // Moves the animation on by `seconds` and poses the nodes (Update does this each frame).
    void Advance(float seconds);

private:
    void Bind();
    void Apply();
    // Makes every living node below this object follow its row of source_.
    void Follow();

    // What every frame reads first, next to the component's own flags: a long tail's frame
    // touches few lines of each animator.
    const AnimationState* state_ = nullptr;
    const AnimationState* previous_ = nullptr;
    std::shared_ptr<const SampledPoses> poses_;  // of state_
    float time_ = 0.f;
    float fade_ = 1.f;  // 1: the previous state no longer shows
    float previousTime_ = 0.f;
    PoseSource source_;  // no row until the nodes follow
    std::shared_ptr<const SampledPoses> previousPoses_;
    // One per node of the controller, in its order; empty where the model has no such node.
    std::vector<Weak<SceneObject>> nodes_;
    std::vector<NodePose> rest_;     // the nodes' poses when bound
    std::vector<NodePose> blended_;  // the row shown during a crossfade
    bool bound_ = false;
};

}  // namespace engine
