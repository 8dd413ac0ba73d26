/*
 * Checks easing curves, tweens and delayed calls by stepping an engine in frames of 0.1 s and
 * reading the object's transform afterwards. Playing tweens advance with these steps, while a
 * restart or a completing kill takes effect at once. Expected values follow from the frame count:
 * with a linear ease over 1 s, each frame covers a tenth of the way.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::RotateMode;
using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 0.1f;

class TweenTest : public ::testing::Test {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    Engine engine{{.seed = 1}};
    SceneObject& object = engine.world.CreateObject("o");
};

TEST(Ease, CurvesAtSampledTimes) {
    // The Back curves leave the range from 0 to 1 on their way, here by 0.0877 at the midpoint,
    // but InBack still starts at 0 and OutBack still ends at 1.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InBack, 0.5f, -0.0877f}, {Ease::OutBack, 0.5f, 1.0877f}, {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::OutBack, 1.f, 1.f},      {Ease::InBack, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-3f) << int(c.ease) << " at " << c.t;
    }
}

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    int completions = 0;
    engine::TweenLocalPosition(object, {10, 0, 0}, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Run(5);
    EXPECT_NEAR(object.LocalPosition().x, 5.f, 1e-4f);
    Run(10);
    // Compared exactly: rounding in the summed frame times must not show in the final position.
    EXPECT_EQ(object.LocalPosition().x, 10.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.tweens.Count(), 0u);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndRestartLoopsJumpBack) {
    engine::TweenLocalPosition(object, {1, 0, 0}, 1.f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    Run(15);  // 1.5 s: half way back
    EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-4f);
    // 15 + 26 frames make 4.1 s, so one frame is to spare if the summed steps fall just short of 4
    // s.
    Run(26);  // past 4 s: four runs end exactly where they began
    EXPECT_EQ(object.LocalPosition().x, 0.f);

    SceneObject& other = engine.world.CreateObject("other");
    // A count of -1 loops without end, here with the default loop type. At 1.3 s the second run
    // stands at 0.3 and the tween is still counted.
    engine::TweenLocalPosition(other, {1, 0, 0}, 1.f).SetEase(Ease::Linear).SetLoops(-1);
    Run(13);
    EXPECT_NEAR(other.LocalPosition().x, 0.3f, 1e-4f);
    EXPECT_EQ(engine.tweens.Count(), 1u);
}

TEST_F(TweenTest, BeyondThreeSixtyTurnsAllTheWayAndFastTakesTheShortWay) {
    engine::TweenLocalRotation(object, {0, 360, 0}, 1.f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(5);
    EXPECT_NEAR(object.LocalEulerAngles().y, 180.f, 1e-3f);
    Run(5);
    EXPECT_EQ(object.LocalEulerAngles(), Vec3(0, 360, 0));

    SceneObject& fast = engine.world.CreateObject("fast");
    engine::TweenLocalRotation(fast, {0, 360, 0}, 1.f).SetEase(Ease::Linear);
    Run(5);
    // Compares orientations rather than Euler angles, since 0 and 360 degrees are the same
    // rotation.
    EXPECT_NEAR(glm::angle(fast.LocalRotation()), 0.f, 1e-3f);  // already there: no turn
}

TEST_F(TweenTest, JumpArcsUpAndLandsExactly) {
    // Two hops of height 2 share 0.8 s, so each takes four frames and peaks after two.
    engine::TweenJump(object, {4, 0, 0}, 2.f, 2, 0.8f).SetEase(Ease::Linear);
    Run(2);  // a quarter of the way: the top of the first hop
    EXPECT_NEAR(object.Position().y, 2.f, 1e-4f);
    Run(2);  // half way: landed between hops
    EXPECT_NEAR(object.Position().y, 0.f, 1e-4f);
    Run(5);
    EXPECT_EQ(object.Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, PauseRestartAndKill) {
    auto tween = engine::TweenLocalPosition(object, {1, 0, 0}, 1.f).SetEase(Ease::Linear);
    Run(3);
    tween.Pause();
    // Paused frames add nothing: 3 + 2 playing frames give 0.5 below, where all eight would give
    // 0.8.
    Run(3);
    EXPECT_NEAR(object.LocalPosition().x, 0.3f, 1e-4f);
    tween.Play();
    Run(2);
    EXPECT_NEAR(object.LocalPosition().x, 0.5f, 1e-4f);
    tween.Restart();
    // Restart puts the object back at once, before the next step.
    EXPECT_EQ(object.LocalPosition().x, 0.f);
    Run(1);
    EXPECT_NEAR(object.LocalPosition().x, 0.1f, 1e-4f);

    int completions = 0;
    tween.OnComplete([&] { ++completions; });
    tween.Kill();
    Run(20);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());

    auto other = engine::TweenLocalPosition(object, {5, 0, 0}, 1.f).OnComplete([&] { ++completions; });
    // Passing true completes the tween within the call: the object stands at the end value and the
    // callback has run. The plain Kill above does neither.
    other.Kill(true);
    EXPECT_EQ(object.LocalPosition().x, 5.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheOwnerStopsTweensAndDelayedCalls) {
    bool called = false;
    engine::DelayedCall(object, 0.5f, [&] { called = true; });
    auto tween = engine::TweenScale(object, 2.f, 1.f);
    Run(2);
    engine.world.Destroy(object);
    // The object is freed during these steps, so the reference must not be used afterwards; the
    // checks read only the flag, the handle and the count.
    Run(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.tweens.Count(), 0u);
}

TEST_F(TweenTest, DelayedCallRunsAfterItsDelay) {
    int calls = 0;
    engine::DelayedCall(object, 0.3f, [&] { ++calls; });
    Run(2);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
    Run(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweensMadeInACompletionStartOnTheNextFrame) {
    engine::DelayedCall(object, 0.1f, [&] {
        engine::TweenLocalPosition(object, {1, 0, 0}, 1.f).SetEase(Ease::Linear);
    });
    // The callback makes the tween during this frame. If the tween also took this frame's 0.1 s, x
    // would already be 0.1.
    Run(1);
    EXPECT_EQ(object.LocalPosition().x, 0.f);
    Run(1);
    EXPECT_NEAR(object.LocalPosition().x, 0.1f, 1e-4f);
}

}  // namespace
