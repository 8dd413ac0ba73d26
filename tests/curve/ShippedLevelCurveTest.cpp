// The shipped levels get harder in a way a player feels: by the share of random players who win
// each one, as `orvo-level stats` measures it, they climb a slope, not steps: each ten levels
// harder than the ten before, no level a wall after the one before it, and a breather in every ten.
//
// A thousand playouts of every level take minutes, so the shares are measured a tenth of the list
// per test (WinsOfATenth/0 … /9, side by side, each writing its share to ORVO_CURVE_DIR) and the
// slope is judged from all of them (ClimbsASlope…, which ctest runs after them).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "engine/AssetLoader.h"
#include "level/AssetManager.h"
#include "model/RandomPlayouts.h"

namespace Orvo {
namespace {

constexpr size_t kFirstDecade = 10;  // the eleventh level; the ten before are the ramp in
constexpr double kWallFrom = 0.03, kMostTimesHarder = 3.5, kBreather = 1.5;
constexpr int kTenths = 10;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.;
}

std::filesystem::path ShareFile(const std::string& level) {
    return std::filesystem::path(ORVO_CURVE_DIR) / (level + ".win");
}

class WinsOfATenth : public ::testing::TestWithParam<int> {};

TEST_P(WinsOfATenth, AreMeasuredByAThousandRandomPlayouts) {
#ifdef ORVO_SANITIZED
    GTEST_SKIP() << "a thousand playouts of every level take too long under the sanitizers";
#endif
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    const int32_t total = catalogue.TotalLevel();
    ASSERT_GE(total, 100);
    std::filesystem::create_directories(ORVO_CURVE_DIR);
    for (int32_t i = 0; i < total; ++i) {
        if (i * kTenths / total != GetParam()) continue;
        const std::string name = catalogue.LevelList()[size_t(i)];
        const auto data = catalogue.GetLevelData(i);
        ASSERT_TRUE(data) << name;
        std::ofstream(ShareFile(name)) << RandomWin(*data) << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevelCurve, WinsOfATenth, ::testing::Range(0, kTenths));

TEST(ShippedLevelCurve, ClimbsASlopeWithABreatherInEveryTenAndNoWalls) {
#ifdef ORVO_SANITIZED
    GTEST_SKIP() << "a thousand playouts of every level take too long under the sanitizers";
#endif
    engine::AssetLoader assets(ORVO_SOURCE_ASSETS);
    AssetManager catalogue(assets);
    ASSERT_GE(catalogue.TotalLevel(), 100);
    std::vector<double> win;
    std::vector<std::string> names;
    for (int32_t i = 0; i < catalogue.TotalLevel(); ++i) {
        names.push_back(catalogue.LevelList()[size_t(i)]);
        std::ifstream in(ShareFile(names.back()));
        double share = -1.;
        ASSERT_TRUE(in >> share) << "no measured share of " << names.back() << " in " << ORVO_CURVE_DIR;
        win.push_back(share);
    }
    // From the fourth level on every level can be lost; the first three teach the controls.
    for (size_t i = 3; i < kFirstDecade; ++i) EXPECT_LT(win[i], 0.9) << names[i];
    for (size_t i = 1; i < win.size(); ++i) {
        if (win[i - 1] < kWallFrom) continue;
        EXPECT_LE(win[i - 1], kMostTimesHarder * win[i])
            << names[i] << " (" << win[i] * 100. << " %) after " << names[i - 1] << " (" << win[i - 1] * 100.
            << " %)";
    }
    std::vector<double> means;
    for (size_t from = kFirstDecade; from + 10 <= win.size(); from += 10) {
        const std::vector<double> ten(win.begin() + long(from), win.begin() + long(from + 10));
        means.push_back(std::accumulate(ten.begin(), ten.end(), 0.) / 10.);
        EXPECT_GE(*std::max_element(ten.begin(), ten.end()), kBreather * Median(ten))
            << "no breather in " << names[from] << " to " << names[from + 9];
        if (means.size() >= 2) {
            EXPECT_LT(means.back(), means[means.size() - 2]) << names[from] << " on";
        }
    }
    ASSERT_GE(means.size(), 9u);
    EXPECT_GE(means.front(), 0.40);
    EXPECT_LE(means.front(), 0.70);
    EXPECT_LE(means[8], 0.06) << "levels 91 to 100";
}

}  // namespace
}  // namespace Orvo
