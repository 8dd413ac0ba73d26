#include "core/MathUtils.h"

#include <cmath>
#include <limits>

namespace Orvo {

// The remainder is exact, so this matches adding or subtracting whole turns one at a time, but
// ends for huge angles too.
float MathUtils::Clamp360(float angle) {
    if (!std::isfinite(angle)) return std::numeric_limits<float>::quiet_NaN();
    if (angle < 0.f) {
        const float rest = std::fmod(angle, 360.f);
        return rest < 0.f ? rest + 360.f : 0.f;
    }
    if (angle > 360.f) {
        const float rest = std::fmod(angle, 360.f);
        return rest == 0.f ? 360.f : rest;
    }
    return angle;
}

}  // namespace Orvo
