/*
 * Exercises the OrvoUtils helpers for random picks, emptiness, angles and curve keys. The random
 * tests create an engine with a fixed seed but never pass it on: the helpers draw from the current
 * engine, so one has to exist first. Their results are judged by counting over many draws, with
 * margins wide enough for chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/OrvoUtils.h"
#include "engine/Engine.h"

namespace {

TEST(OrvoUtils, GetRandomElementsClampsTheCountAndShufflesUniformly) {
    engine::Engine engine({.seed = 11});
    const std::vector<int> three = {1, 2, 3};
    std::set<std::vector<int>> orders;
    // A count of 5 is cut to the three elements there are. Sorting each result back to the input
    // shows that nothing was lost or doubled.
    for (int i = 0; i < 200; ++i) {
        std::vector<int> all = OrvoUtils::GetRandomElements(three, 5);
        ASSERT_EQ(all.size(), 3u);
        orders.insert(all);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, three);
    }
    EXPECT_EQ(orders.size(), 6u);  // every order of three turns up
    EXPECT_TRUE(OrvoUtils::GetRandomElements(three, -1).empty());
    EXPECT_EQ(OrvoUtils::GetRandomElements(std::list<std::string>{"a", "b"}, 1).size(), 1u);

    std::vector<int> firstCount(3, 0);
    for (int i = 0; i < 3000; ++i) ++firstCount[size_t(OrvoUtils::GetRandomElement(three) - 1)];
    // Each value is expected 1000 times with a standard deviation of about 26, so 150 leaves ample
    // room while a biased pick would still show.
    for (int n : firstCount) EXPECT_NEAR(n, 1000, 150);
}

TEST(OrvoUtils, GetRandomElementOfNothingIsTheDefaultValue) {
    engine::Engine engine({.seed = 1});
    EXPECT_EQ(OrvoUtils::GetRandomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(OrvoUtils::GetRandomElement(std::vector<int>{7}), 7);
}

TEST(OrvoUtils, IsNullOrEmpty) {
    // A null pointer counts as empty, just like a pointer to an empty vector.
    const std::vector<int>* missing = nullptr;
    const std::vector<int> none, some = {1};
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(missing));
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(&none));
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(none));
    EXPECT_FALSE(OrvoUtils::IsNullOrEmpty(some));
    EXPECT_FALSE(OrvoUtils::IsNullOrEmpty(std::span(some)));
    EXPECT_TRUE(OrvoUtils::IsNullOrEmpty(std::span(none)));
}

TEST(OrvoUtils, RandomPercentageBounds) {
    engine::Engine engine({.seed = 5});
    int hits0 = 0, hits100 = 0, hits9999 = 0, hits25 = 0;
    for (int i = 0; i < 4000; ++i) {
        // Each call returns a bool, which adds 1 for a hit and 0 for a miss.
        hits0 += OrvoUtils::RandomPercentage(0.f);
        hits100 += OrvoUtils::RandomPercentage(100.f);
        hits9999 += OrvoUtils::RandomPercentage(99.99f);  // 99.99 itself can be drawn, and is not below
        hits25 += OrvoUtils::RandomPercentage(25.f);
    }
    EXPECT_EQ(hits0, 0);
    EXPECT_EQ(hits100, 4000);
    EXPECT_GT(hits9999, 3990);
    EXPECT_NEAR(hits25, 1000, 120);
}

TEST(OrvoUtils, ToRadiansUsesTheSinglePrecisionFactor) {
    // The long literal is the float factor widened to double. 180 times it is off from pi by about
    // 2.4e-8, which the last check allows but an exact double factor would not match here.
    EXPECT_EQ(OrvoUtils::ToRadians(180.0), 180.0 * 0.01745329238474369);
    EXPECT_EQ(OrvoUtils::ToRadians(180.0), 180.0 * double(0.017453292f));
    EXPECT_EQ(OrvoUtils::ToRadians(90.f), 90.f * 0.017453292f);
    EXPECT_NEAR(OrvoUtils::ToRadians(180.0), 3.14159265358979, 1e-7);
}

TEST(OrvoUtils, AddOrEditKeyFrameOverwritesTheWholeKeyAtAnExistingTime) {
    engine::AnimationCurve curve({{0.f, 1.f}, {1.f, 2.f}});
    // The return value is no index: 0 means a key was added, 1 that one was replaced. This key
    // lands at index 1, which moves the one at time 1 to index 2.
    EXPECT_EQ(OrvoUtils::AddOrEditKeyFrame(curve, {0.5f, 9.f}), 0);
    EXPECT_EQ(curve.Length(), 3);

    // Every field gets a value of its own, so one that is not copied shows up below.
    const engine::Keyframe edit{1.f, 5.f, 0.5f, -0.5f, 0.2f, 0.7f, engine::WeightedMode::Both};
    EXPECT_EQ(OrvoUtils::AddOrEditKeyFrame(curve, edit), 1);
    ASSERT_EQ(curve.Length(), 3);
    const engine::Keyframe& k = curve[2];
    EXPECT_EQ(k.time, 1.f);
    EXPECT_EQ(k.value, 5.f);
    EXPECT_EQ(k.inTangent, 0.5f);
    EXPECT_EQ(k.outTangent, -0.5f);
    EXPECT_EQ(k.inWeight, 0.2f);
    EXPECT_EQ(k.outWeight, 0.7f);
    EXPECT_EQ(k.weightedMode, engine::WeightedMode::Both);
    EXPECT_EQ(curve[0].value, 1.f);
    EXPECT_EQ(curve[1].value, 9.f);
}

}  // namespace
