/*
 * Checks how angles are wrapped into the range from 0 to 360, both ends included, and that
 * infinities and NaN yield NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/MathUtils.h"

namespace Orvo {
namespace {

TEST(MathUtils, Clamp360TurnsAnglesIntoZeroTo360) {
    // Positive multiples of 360 give 360, while zero and negative multiples give 0. Adding 360 to
    // -1e-6 rounds to 360 in float.
    const struct {
        float in, out;
    } cases[] = {
        {-30.f, 330.f}, {725.f, 5.f},  {360.f, 360.f},   {720.f, 360.f},  {0.f, 0.f},
        {-360.f, 0.f},  {-720.f, 0.f}, {359.5f, 359.5f}, {-1e-6f, 360.f}, {1e9f, std::fmod(1e9f, 360.f)},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathUtils::Clamp360(c.in), c.out) << c.in;
}

TEST(MathUtils, Clamp360OfANonFiniteAngleIsNaNRatherThanAHang) {
    for (float a : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(MathUtils::Clamp360(a))) << a;
    }
}

}  // namespace
}  // namespace Orvo
