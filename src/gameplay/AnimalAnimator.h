// What an animal asks of its model's animation controller: play a named state from a normalised
// time, or set a named trigger. ModelAnimator implements it on the engine's Animator; an animal
// without one simply shows no animation.
#pragma once

#include <string>

namespace Orvo {

class AnimalAnimator {
public:
    virtual ~AnimalAnimator() = default;
    // `state` is "Run", "Idle3" or "Idle2", on whichever layer holds it; `normalizedTime` in 0..1.
    virtual void Play(const std::string& state, float normalizedTime) = 0;
    // "Falling" or "Idle2".
    virtual void SetTrigger(const std::string& trigger) = 0;
};

}  // namespace Orvo
