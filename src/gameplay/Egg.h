// An egg on the road, or a coin on a bonus level. An egg wobbles now and then; a coin spins.
// The character finds, hides and counts it, then calls Collect for the effect and the coins.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace Orvo {

class Egg : public engine::Component {
public:
    engine::SceneObject* coinModel = nullptr;  // children of the egg
    engine::SceneObject* eggModel = nullptr;
    engine::Tween wobbleTween;

    bool IsCoin() const { return isCoin; }
    // Shows exactly one of the two looks.
    void SetIsCoin(bool coin);

    // Takes the look of the level being played: a coin on a bonus level.
    void Awake() override;
    void Start() override;
    void Collect();

private:
    engine::Routine Wobble();

    bool isCoin = false;
};

}  // namespace Orvo
