/*
 * Covers how a curve stores its keys and what it evaluates to between and beyond them. AddKey and
 * MoveKey return the index where the key ends up, or -1 when they refuse it, and a move can shift
 * the indices of other keys.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, KeysStayInTimeOrderAndATakenTimeIsRefused) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey({2.f, 20.f}), 0);
    EXPECT_EQ(curve.AddKey({1.f, 10.f}), 0);
    EXPECT_EQ(curve.AddKey({3.f, 30.f}), 2);
    EXPECT_EQ(curve.AddKey({2.f, 99.f}), -1);
    // NaN compares unequal to every time and has no place in an ordering, so it needs its own
    // refusal.
    EXPECT_EQ(curve.AddKey({std::numeric_limits<float>::quiet_NaN(), 1.f}), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve[1].value, 20.f);
    EXPECT_EQ(curve.FindKey(3.f), 2);
    EXPECT_EQ(curve.FindKey(2.5f), -1);

    // Moving time 1 to 4 leaves 2, 3, 4, so index 0 below is the key at 2.
    EXPECT_EQ(curve.MoveKey(0, {4.f, 40.f}), 2);  // re-sorted
    EXPECT_EQ(curve.MoveKey(0, {3.f, 0.f}), -1);  // 3 is taken by another key
    EXPECT_EQ(curve.MoveKey(7, {9.f, 0.f}), -1);
    EXPECT_EQ(curve[0].time, 2.f);
    EXPECT_EQ(curve[2].value, 40.f);
}

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndHoldsOutside) {
    EXPECT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
    // Flat tangents: the smoothstep between the values.
    const AnimationCurve ease({{0.f, 0.f}, {2.f, 10.f}});
    EXPECT_FLOAT_EQ(ease.Evaluate(1.f), 5.f);
    // Time 0.5 of 2 is t = 0.25, and 3t² - 2t³ gives 0.15625, so the value is 1.5625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 10.f * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_EQ(ease.Evaluate(-1.f), 0.f);
    EXPECT_EQ(ease.Evaluate(5.f), 10.f);
    // Tangents equal to the slope: a straight line.
    const AnimationCurve line({{0.f, 0.f, 5.f, 5.f}, {2.f, 10.f, 5.f, 5.f}});
    for (float t : {0.25f, 0.7f, 1.5f}) EXPECT_NEAR(line.Evaluate(t), 5.f * t, 1e-5f) << t;
    // An infinite tangent steps.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0.f, 1.f, 0.f, inf}, {1.f, 3.f}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_EQ(step.Evaluate(1.f), 3.f);
}

}  // namespace
