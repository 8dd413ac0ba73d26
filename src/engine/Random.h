// The one seedable random source of the game; a headless run with a seed repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) : generator_(seed) {}
    void Seed(uint32_t seed) { generator_.seed(seed); }

    // A float in [min, max], both included.
    float Range(float min, float max);
    // An int in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }

    static Random& Current();

private:
    std::mt19937 generator_;
};

}  // namespace engine
