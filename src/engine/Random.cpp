#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    const float unit = float(generator_() >> 8) * (1.f / float((1u << 24) - 1));
    return min + (max - min) * unit;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(generator_);
}

Random& Random::Current() {
    return Engine::Current().random;
}

}  // namespace engine
