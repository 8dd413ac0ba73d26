/*
 * Draws the type from the current random generator and flattens the scene point, its z becoming
 * level y.
 */
#include "level/DecorationData.h"

#include "engine/Random.h"

namespace Orvo {

DecorationData DecorationData::Create(int32_t typeA, int32_t typeB, engine::Vec3 p) {
    return {engine::Random::Current().Range(typeA, typeB), {p.x, p.z}};
}

}  // namespace Orvo
