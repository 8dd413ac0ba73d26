// A particle-style effect on a scene object: an emission rate for continuous effects (the running
// dust) and Play for one-shot bursts (hit, smoke, egg break). The renderer's particle system reads
// these values; without it the effect is just its object's placement and activity.
//
//   animal.runFx->SetRateOverTime(10.f);
//   smoke.Owner().SetActive(true); smoke.Play();
#pragma once

#include "engine/Component.h"

namespace Orvo {

class Effect : public engine::Component {
public:
    float RateOverTime() const { return rateOverTime; }  // particles per second
    void SetRateOverTime(float rate) { rateOverTime = rate; }
    // Starts one burst from the beginning.
    void Play() { ++plays; }
    int PlayCount() const { return plays; }

private:
    float rateOverTime = 0.f;
    int plays = 0;
};

}  // namespace Orvo
