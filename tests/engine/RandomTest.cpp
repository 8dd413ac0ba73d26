#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/Random.h"

namespace engine {
namespace {

// A seed repeats exactly and another seed does not; draws stay inside their ranges and reach
// both ends of a small one about equally often.
TEST(Random, ASeedRepeatsAndDrawsCoverTheirRangesEvenly) {
    Random a(7), b(7), c(8);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        const float x = a.Value();
        EXPECT_EQ(x, b.Value());
        same += x == c.Value();
    }
    EXPECT_LT(same, 5);

    std::array<int, 5> counts{};
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 50000; ++i) {
        const int k = a.Range(-2, 3);
        ASSERT_GE(k, -2);
        ASSERT_LT(k, 3);
        ++counts[size_t(k + 2)];
        const float f = a.Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.5f);
        low = std::min(low, f);
        high = std::max(high, f);
    }
    for (int n : counts) EXPECT_NEAR(n, 10000, 500);
    EXPECT_LT(low, 0.2501f);
    EXPECT_GT(high, 0.4999f);
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(1.f, 1.f), 1.f);
}

}  // namespace
}  // namespace engine
