// The one addition for the counters a save or the preferences keep (coins, level, plays, the
// bonus rhythm): at a limit of 32 bits it stays there instead of wrapping to the other end, so a
// balance never turns negative and a level never falls back to 1.
//
//   profile.SetCoinAmount(SaturatingAdd(profile.CoinAmount(), reward));
#pragma once

#include <cstdint>
#include <limits>

namespace Orvo {

constexpr int32_t SaturatingAdd(int32_t value, int32_t amount) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

}  // namespace Orvo
