/*
 * Seeds the generator and scales its 32-bit draws to an int range, keeping the high half of a
 * product.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

void Random::Seed(uint32_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Lemire's multiply-and-reject: unbiased for any span.
    const uint32_t span = uint32_t(int64_t(maxExclusive) - min);
    uint64_t m = uint64_t(Next()) * span;
    if (uint32_t(m) < span) {
        // For span 3 the threshold is 2^32 mod 3 = 1, so only a low half of 0 is redrawn.
        const uint32_t threshold = (0u - span) % span;
        while (uint32_t(m) < threshold) m = uint64_t(Next()) * span;
    }
    return int(int64_t(min) + int64_t(m >> 32));
}

Random& Random::Current() {
    return Engine::Current().random;
}

}  // namespace engine
