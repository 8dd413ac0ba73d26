// The one seedable random source of the game; a headless run with a seed repeats exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u) { Seed(seed); }
    void Seed(uint32_t seed);

    // A float in [min, max], both included.
    float Range(float min, float max) {
        if (!(max > min)) return min;
        const float unit = float(Next() >> 8) * (1.f / float((1u << 24) - 1));
        return min + (max - min) * unit;
    }
    // An int in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [0, 1].
    float Value() { return Range(0.f, 1.f); }

    static Random& Current();

private:
    // PCG32 (a 64-bit LCG with a permuted 32-bit output): small, fast and well mixed, which a
    // frame spawning hundreds of particles needs.
    uint32_t Next() {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ull + kIncrement;
        const uint32_t shifted = uint32_t(((old >> 18u) ^ old) >> 27u);
        const uint32_t rot = uint32_t(old >> 59u);
        return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
    }
    static constexpr uint64_t kIncrement = 1442695040888963407ull;
    uint64_t state_ = 0;
};

}  // namespace engine
