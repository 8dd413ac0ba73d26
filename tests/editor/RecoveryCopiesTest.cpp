/*
 * Keeps twelve copies of one growing level, then one each for two ids that begin with the same
 * characters, and reads back what is left for the first id, oldest first.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "editor/RecoveryCopies.h"
#include "level/LevelFile.h"

namespace Orvo {
namespace {

TEST(RecoveryCopies, EachIsKeptInAFileOfItsOwnAndTheNewestTenOfALevelStay) {
    ::test::TempFolder dir;
    const RecoveryCopies copies(dir.Path());
    const std::chrono::system_clock::time_point start =
        std::chrono::sys_days{std::chrono::year{2027} / 1 / 1};
    LevelData data;
    for (int i = 0; i < 12; ++i) {
        data.nodes.push_back({{float(i), 0.f}});
        // Two in one millisecond do not meet.
        copies.Keep("lv003", data, start + std::chrono::seconds(i / 2));
    }
    copies.Keep("lv003-b", data, start);
    copies.Keep("lv0031", data, start);
    const std::vector<std::filesystem::path> kept = copies.Of("lv003");
    ASSERT_EQ(kept.size(), RecoveryCopies::kKept);
    // i / 2 puts two copies in each second: i = 0 and 1 are the two dropped, and i = 2 and 3 share
    // second 1, the later one named a millisecond on.
    EXPECT_EQ(kept.front().filename(), "lv003-20270101T000001.000Z.json");
    EXPECT_EQ(kept[1].filename(), "lv003-20270101T000001.001Z.json");
    EXPECT_EQ(copies.Newest("lv003"), kept.back());
    EXPECT_EQ(LevelFile::Load(kept.back()).nodes.size(), 12u);
    EXPECT_FALSE(copies.Newest("lv004"));
}

}  // namespace
}  // namespace Orvo
