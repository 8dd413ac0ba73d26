/*
 * Checks that a 32-bit addition stops at the nearest limit instead of wrapping round.
 */
#include "data/Counters.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Counters, AnAdditionStopsAtTheLimitsOf32Bits) {
    struct Case {
        int32_t value, amount, sum;
    };
    // INT32_MAX - 1 plus 1 lands exactly on the limit, while INT32_MIN plus INT32_MAX is -1 and
    // needs no limiting.
    const Case cases[] = {
        {2, 3, 5},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MAX - 1, 1, INT32_MAX},
        {INT32_MAX, 100, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MAX, -1, INT32_MAX - 1},
        {INT32_MIN, -1, INT32_MIN},
        {INT32_MIN, INT32_MAX, -1},
        {1, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Orvo::SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}

}  // namespace
