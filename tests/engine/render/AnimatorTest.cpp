#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Animator.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        auto c = std::make_shared<AnimatorController>();
        c->transition = 0.f;
        c->AddState({"Idle", 1.f, true, "", {{"body", MotionKind::Squash, {0, 1, 0}, 0.5f}}});
        c->AddState(
            {"Run",
             2.f,
             true,
             "",
             {{"body", MotionKind::Bob, {0, 1, 0}, 0.1f}, {"leg", MotionKind::Swing, {1, 0, 0}, 30.f}}});
        c->AddState({"Falling", 0.5f, false, "Idle", {{"body", MotionKind::Rotate, {0, 0, 1}, 90.f}}});
        c->AddTrigger("Falling", "Falling");
        controller = c;
        SceneObject& root = engine.world.CreateObject("Bird");
        body = &engine.world.CreateObject("body", &root);
        body->SetLocalPosition({0, 0.2f, 0});
        leg = &engine.world.CreateObject("leg", &engine.world.CreateObject("hips", &root));
        animator = &root.AddComponent<Animator>();
        animator->controller = controller;
        engine.Step(0.f);  // Start: binds the nodes, plays the first state
    }

    Engine engine{{.seed = 1}};
    std::shared_ptr<AnimatorController> controller;
    SceneObject* body;
    SceneObject* leg;
    Animator* animator;
};

TEST_F(AnimatorTest, PlaysFromAGivenNormalisedTimeOnTopOfTheRestPose) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->Play("Run", -1, 0.25f);  // a quarter wave: the bob is at its top
    EXPECT_NEAR(body->LocalPosition().y, 0.3f, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(leg->LocalRotation())), 30.f, 1e-3f);
    animator->Advance(1.f);  // half a run of 2 s later: the bottom
    EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-5f);
    EXPECT_NEAR(body->LocalPosition().y, 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ATriggerPlaysItsStateWhichGoesOnToTheNextWhenDone) {
    animator->SetTrigger("Falling");
    EXPECT_EQ(animator->CurrentState(), "Falling");
    animator->Advance(0.25f);
    EXPECT_NEAR(EulerFromQuat(body->LocalRotation()).z, 45.f, 1e-3f);
    animator->Advance(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(EulerFromQuat(body->LocalRotation()).z, 0.f, 1e-3f);  // back to the rest pose
}

TEST_F(AnimatorTest, UnknownStatesAndTriggersAreLoggedAndChangeNothing) {
    std::vector<std::string> warnings;
    auto old = Log::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Warning) warnings.push_back(m);
    });
    animator->Play("Dance");
    animator->SetTrigger("Jump");
    Log::SetSink(old);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Dance"), std::string::npos);
    EXPECT_NE(warnings[1].find("Jump"), std::string::npos);
}

TEST_F(AnimatorTest, SquashKeepsTheVolume) {
    animator->Play("Idle", -1, 0.25f);
    const Vec3 s = body->LocalScale();
    EXPECT_NEAR(s.y, 1.5f, 1e-5f);
    EXPECT_NEAR(s.x * s.y * s.z, 1.f, 1e-4f);
}

// Animators of one model share the samples of a state; within a sample step of any time the pose
// is the wave's, and a model at rest elsewhere gets samples of its own.
TEST_F(AnimatorTest, ModelsAtTheSameRestShareSamplesCloseToTheWave) {
    const AnimationState& run = *controller->FindState("Run");
    const std::vector<NodePose> rest = {{{0, 0.2f, 0}, {1, 0, 0, 0}, {1, 1, 1}}, {}};
    EXPECT_EQ(controller->Sampled(run, rest), controller->Sampled(run, rest));
    std::vector<NodePose> moved = rest;
    moved[1].position.x = 1.f;
    EXPECT_NE(controller->Sampled(run, rest), controller->Sampled(run, moved));

    animator->Play("Run", -1, 0.f);
    const float step = 1.f / (run.length * SampledPoses::kPerSecond);  // in runs of the state
    for (float t : {0.1234f, 0.5f, 0.987f, 3.3f}) {
        animator->Play("Run", -1, t);
        // Off by half a step at most: 0.1 x sin moves by 0.1 x 2 pi x that at the steepest.
        const float exact = 0.2f + 0.1f * std::sin(6.2831853f * t);
        EXPECT_NEAR(body->LocalPosition().y, exact, 0.1f * 3.1415927f * step + 1e-5f) << t;
    }
}

// The nodes show the animator's row instead of being written: what lies below them moves with
// every step, a node placed by hand shows that until the next step, one moved out from under the
// animator keeps its pose, and so do all of them once the animator is gone.
TEST_F(AnimatorTest, NodesFollowTheAnimationUntilPlacedByHandOrLeftBehind) {
    SceneObject& foot = engine.world.CreateObject("foot", leg);
    foot.SetLocalPosition({0, -1, 0});
    animator->Play("Run", -1, 0.f);
    const Vec3 still = foot.Position();  // cached until something above it moves
    animator->Advance(0.5f);             // a quarter run: the leg swung by 30 degrees
    EXPECT_NEAR(glm::distance(foot.Position(), still), 2.f * std::sin(glm::radians(15.f)), 1e-3f);

    body->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(body->LocalPosition(), Vec3(5, 0, 0));
    animator->Advance(0.5f);  // the bottom of the bob
    EXPECT_NEAR(body->LocalPosition().x, 0.f, 1e-6f);
    EXPECT_NEAR(body->Position().y, 0.2f, 1e-5f);

    body->SetParent(nullptr);
    const Vec3 left = body->LocalPosition();
    animator->Advance(0.5f);
    EXPECT_EQ(body->LocalPosition(), left);

    const Quat swung = leg->LocalRotation();
    engine.world.Destroy(*animator);
    engine.Step(0.f);
    EXPECT_EQ(leg->FollowedPose(), nullptr);
    EXPECT_EQ(leg->LocalRotation(), swung);
    EXPECT_NEAR(glm::distance(foot.Position(), still), 2.f * std::sin(glm::radians(15.f)), 1e-3f);
}

// A change of state fades from the old pose to the new one, through what the nodes show.
TEST_F(AnimatorTest, AChangeOfStateFadesThroughTheNodes) {
    controller->transition = 0.2f;
    animator->Play("Run", -1, 0.25f);  // the top of the bob: 0.3
    animator->Play("Idle", -1, 0.f);   // the rest height, 0.2, once faded
    EXPECT_NEAR(body->Position().y, 0.3f, 1e-3f);
    animator->Advance(0.1f);
    const float halfway = body->Position().y;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.3f);
    animator->Advance(0.2f);
    EXPECT_NEAR(body->Position().y, 0.2f, 0.01f);
}

}  // namespace
}  // namespace engine
