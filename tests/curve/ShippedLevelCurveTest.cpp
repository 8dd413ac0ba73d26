// The shipped levels get harder in a way a player feels: the share of random players who win
// each one, as `orvo-level stats` measures it, stays within its stretch of the list's curve.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/AssetLoader.h"
#include "gameplay/RandomPlayouts.h"
#include "level/AssetManager.h"

namespace Orvo {
namespace {

struct Stretch {
    int first, last;  // level numbers, from 1
    double most;      // random win of each level at most
    double mostMean;  // and of their mean
};

void PrintTo(const Stretch& s, std::ostream* out) {
    *out << "levels " << s.first << " to " << s.last;
}

class ShippedLevelCurve : public testing::TestWithParam<Stretch> {};

TEST_P(ShippedLevelCurve, KeepsEachLevelAndTheStretchsMeanWithinBounds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a thousand playouts of every level take too long under the sanitizers";
#endif
    const Stretch s = GetParam();
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    ASSERT_GE(catalogue.TotalLevel(), s.last);
    double sum = 0.;
    for (int n = s.first; n <= s.last; ++n) {
        const std::string name = catalogue.LevelList()[size_t(n - 1)];
        const auto data = catalogue.GetLevelData(n - 1);
        ASSERT_TRUE(data) << name;
        const double win = RandomWin(*data);
        EXPECT_LT(win, s.most + 1e-9) << name << " is won by " << win * 100. << " % of random players";
        sum += win;
    }
    const double mean = sum / double(s.last - s.first + 1);
    EXPECT_LE(mean, s.mostMean) << "levels " << s.first << " to " << s.last;
}

// From the fourth level on every level can be lost; the first three teach the controls.
INSTANTIATE_TEST_SUITE_P(Stretches, ShippedLevelCurve,
                         testing::Values(Stretch{4, 10, 0.899, 1.}, Stretch{11, 30, 0.70, 0.45},
                                         Stretch{31, 60, 0.50, 0.25}, Stretch{61, 100, 0.30, 0.10}),
                         [](const testing::TestParamInfo<Stretch>& info) {
                             return "lv" + std::to_string(info.param.first) + "to" +
                                    std::to_string(info.param.last);
                         });

}  // namespace
}  // namespace Orvo
