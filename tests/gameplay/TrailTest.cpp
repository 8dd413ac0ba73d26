// The trail on its own: points, the walk back along it, and the trimming of old points.
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/Trail.h"

namespace Orvo {
namespace {

using engine::Vec3;

Trail Laid(std::vector<Vec3> points) {
    Trail trail;
    trail.Assign(points);
    return trail;
}

TEST(Trail, AddMergesAPointWithinOneHundredthOfTheLastAppendDoesNot) {
    Trail trail;
    EXPECT_EQ(trail.Oldest(), Trail::None);
    EXPECT_EQ(trail.Newest(), Trail::None);
    trail.Add({0.f, 0.f, 0.f});
    trail.Add({0.01f, 0.f, 0.f});  // exactly 0.01: merged
    trail.Add({0.02f, 0.f, 0.f});
    EXPECT_EQ(trail.Size(), 2u);
    trail.Append({0.02f, 0.f, 0.f});
    EXPECT_EQ(trail.Size(), 3u);
    EXPECT_EQ(trail.Previous(trail.Oldest()), Trail::None);
    EXPECT_EQ(trail.Next(trail.Newest()), Trail::None);
    EXPECT_EQ(trail.Next(trail.Oldest()), trail.Previous(trail.Newest()));
}

TEST(Trail, AWalkStepsBackRoundCornersAndStopsWhereTheTrailRunsOut) {
    const Trail trail = Laid({{0, 0, 0}, {2, 0, 0}, {2, 0, 1}});
    Trail::Walk back(trail, {2, 0, 1}, 1);  // on the newest point, the corner behind
    ASSERT_TRUE(back.Step(0.6f));
    EXPECT_NEAR(glm::distance(back.Position(), Vec3(2, 0, 0.4f)), 0.f, 1e-6f);
    EXPECT_EQ(back.Heading(), Vec3(0, 0, 1));
    EXPECT_EQ(back.Behind(), 1u);
    ASSERT_TRUE(back.Step(0.6f));  // round the corner
    EXPECT_NEAR(glm::distance(back.Position(), Vec3(1.8f, 0, 0)), 0.f, 1e-6f);
    EXPECT_EQ(back.Heading(), Vec3(1, 0, 0));
    EXPECT_EQ(back.Behind(), 0u);
    ASSERT_TRUE(back.Step(1.7f));
    EXPECT_FALSE(back.Step(0.6f));                // only 0.1 left
    EXPECT_NEAR(back.Position().x, 0.1f, 1e-6f);  // stays at the last place found
    EXPECT_EQ(back.Behind(), Trail::None);
    EXPECT_FALSE(back.Step(0.01f));
    EXPECT_FALSE(Trail::Walk(trail, {0, 0, 0}, Trail::None).Step(0.1f));
}

TEST(Trail, KeepBehindDropsOldPointsAndKeepsTheIndicesOfTheOthers) {
    Trail trail;
    for (int x = 0; x <= 40; ++x) trail.Add({float(x), 0.f, 0.f});
    const Trail::Index last = trail.Newest();
    trail.KeepBehind(38, 3.f);  // three units behind x = 38: x = 35 is the oldest kept
    EXPECT_EQ(trail.Oldest(), 35u);
    EXPECT_FLOAT_EQ(trail.Points().front().x, 35.f);
    EXPECT_EQ(trail.Size(), 6u);
    EXPECT_EQ(trail.Newest(), last);
    EXPECT_FLOAT_EQ(trail[last].x, 40.f);
    EXPECT_EQ(trail.Previous(35), Trail::None);
    // Keeping more than there is drops nothing; an index from before still names its point.
    for (int x = 41; x <= 100; ++x) trail.Add({float(x), 0.f, 0.f});
    trail.KeepBehind(99, 1000.f);
    EXPECT_EQ(trail.Oldest(), 35u);
    trail.KeepBehind(99, 0.5f);
    EXPECT_EQ(trail.Oldest(), 98u);
    EXPECT_FLOAT_EQ(trail[99].x, 99.f);
    EXPECT_EQ(trail.Points().size(), 3u);
    trail.KeepBehind(Trail::None, 0.f);
    EXPECT_EQ(trail.Oldest(), 98u);
}

}  // namespace
}  // namespace Orvo
