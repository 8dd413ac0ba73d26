// An animal's animation controller on the engine's Animator: the states and triggers an animal
// asks for go to the Animator that poses its model's nodes.
//
//   auto& animator = rig.AddComponent<engine::Animator>();
//   animator.controller = birdAnimations;
//   rig.AddComponent<ModelAnimator>().animator = &animator;
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/render/Animator.h"
#include "gameplay/AnimalAnimator.h"

namespace Orvo {

class ModelAnimator : public engine::Component, public AnimalAnimator {
public:
    engine::Animator* animator = nullptr;  // on the same object, so it dies with this one

    void Play(const std::string& state, float normalizedTime) override;
    void SetTrigger(const std::string& trigger) override;
};

}  // namespace Orvo
