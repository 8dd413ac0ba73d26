/*
 * Edits curve keys by looking up their time first, and decides chances by one random draw.
 */
#include "core/OrvoUtils.h"

int OrvoUtils::AddOrEditKeyFrame(engine::AnimationCurve& curve, const engine::Keyframe& key) {
    const int existing = curve.FindKey(key.time);
    if (existing < 0) {
        curve.AddKey(key);
        return 0;
    }
    curve.MoveKey(existing, key);
    return 1;
}

bool OrvoUtils::RandomPercentage(float percent) {
    // The draw stops at 99.99, so 100 always succeeds, and 0 always fails.
    return engine::Random::Current().Range(0.f, 99.99f) < percent;
}
