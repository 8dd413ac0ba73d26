// A curve of keys in time order, each with a value and in/out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys and held flat before the first and after the last.
//
//   AnimationCurve pitch({{0.f, 0.9f}, {1.f, 1.1f}});
//   float p = pitch.Evaluate(0.5f);
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// Which of a key's tangent weights are set; kept with the key, not used by the evaluation.
enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope arriving at the key; infinite: the curve steps
    float outTangent = 0.f;  // slope leaving the key; infinite: the curve steps
    float inWeight = 1.f / 3.f;
    float outWeight = 1.f / 3.f;
    WeightedMode weightedMode = WeightedMode::None;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys that share a time with an earlier one are left out.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // The index the key landed at, or -1 (curve unchanged) if a key already sits at its time or
    // the time is not a number.
    int AddKey(const Keyframe& key);
    // Replaces key `index` by `key`, keeping time order; the new index, or -1 (curve unchanged)
    // if the index is out of range or another key sits at the new time.
    int MoveKey(int index, const Keyframe& key);
    // The index of the key at exactly `time`, or -1.
    int FindKey(float time) const;
    void RemoveKey(int index);

    int Length() const { return int(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_.at(size_t(index)); }
    const std::vector<Keyframe>& Keys() const { return keys_; }

    // 0 for an empty curve.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;  // strictly increasing times
};

}  // namespace engine
