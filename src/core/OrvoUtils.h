// Class-wide helpers for random choice, animation-curve keys, percentages and radians. Random
// parts draw from the engine's one seedable source.
//
//   std::vector<int> three = OrvoUtils::GetRandomElements(slots, 3);
//   if (OrvoUtils::RandomPercentage(25.f)) DropBonus();
#pragma once

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Random.h"

class OrvoUtils {
public:
    // `elementsCount` elements (clamped to [0, size]) of a uniform shuffle of `sequence`.
    template <std::ranges::input_range Sequence>
    static std::vector<std::ranges::range_value_t<Sequence>> GetRandomElements(const Sequence& sequence,
                                                                               int elementsCount) {
        std::vector<std::ranges::range_value_t<Sequence>> all(std::ranges::begin(sequence),
                                                              std::ranges::end(sequence));
        engine::Random& random = engine::Random::Current();
        for (size_t i = all.size(); i > 1; --i) std::swap(all[i - 1], all[size_t(random.Range(0, int(i)))]);
        all.resize(size_t(std::clamp(elementsCount, 0, int(all.size()))));
        return all;
    }

    // One random element, or a default-made value for an empty sequence.
    template <std::ranges::input_range Sequence>
    static std::ranges::range_value_t<Sequence> GetRandomElement(const Sequence& sequence) {
        auto one = GetRandomElements(sequence, 1);
        return one.empty() ? std::ranges::range_value_t<Sequence>{} : std::move(one.front());
    }

    template <std::ranges::input_range Sequence>
    static bool IsNullOrEmpty(const Sequence* sequence) {
        return !sequence || std::ranges::empty(*sequence);
    }
    template <std::ranges::input_range Sequence>
    static bool IsNullOrEmpty(const Sequence& sequence) {
        return std::ranges::empty(sequence);
    }

    // Adds `key`; where a key already sits at its time, overwrites that key whole and returns 1,
    // else returns 0.
    static int AddOrEditKeyFrame(engine::AnimationCurve& curve, const engine::Keyframe& key);

    // True with `percent` percent probability: a uniform float in [0, 99.99] below `percent`.
    static bool RandomPercentage(float percent);

    // Degrees to radians with the single-precision factor, as the game always has.
    static double ToRadians(double val) { return val * 0.01745329238474369; }
    static float ToRadians(float val) { return val * 0.017453292f; }
};
