/*
 * Measures how opening a popup keeps the scene manager busy, with no animation, a flying one and a
 * popping one. The scene's builder makes the popup when the scene loads and wires popup and
 * animation to each other. Tests choose the kind first, then open the popup, step the engine and
 * look at its final position or scale.
 */
#include <gtest/gtest.h>

#include "core/PopupAnimation.h"
#include "core/SceneManager.h"

namespace Orvo {
namespace {

class PopupAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.world.RegisterScene("Rate", [this](engine::World& w, engine::Scene&) {
            engine::SceneObject& root = w.CreateObject("RatePopup");
            auto& popup = root.AddComponent<PopupTemplate>();
            if (kind == Kind::Flying) {
                auto& fly = root.AddComponent<PopupFlyingAnimation>();
                fly.SetPopup(&popup);
                // A null target is the case in which the flight has nothing to move and must still
                // report back.
                fly.Setup(withTarget ? &root : nullptr, {0, -2000}, {0, 0});
                popup.SetAnimation(&fly);
            } else if (kind == Kind::Popping) {
                auto& pop = root.AddComponent<PopupPoppingAnimation>();
                pop.SetPopup(&popup);
                popup.SetAnimation(&pop);
            }
        });
        manager = SceneManager::Instance();
    }
    // Frames until the manager is idle again.
    int OpenAndCount(float frameTime) {
        manager->OpenPopup(SceneID::Rate);
        int frames = 0;
        // Steps before it checks, so the count is at least 1. The limit of 100 turns an animation
        // that never reports into a wrong count instead of an endless loop.
        do {
            engine.Step(frameTime);
            ++frames;
        } while ((manager->Busy() || manager->QueuedCount() > 0) && frames < 100);
        return frames;
    }
    // Read by the builder during the load, so a test must set it before OpenPopup.
    enum class Kind { None, Flying, Popping } kind = Kind::None;
    bool withTarget = true;
    engine::Engine engine{{.seed = 1}};
    SceneManager* manager = nullptr;
};

TEST_F(PopupAnimationTest, WithoutAnAnimationThePopupOpensInTheFrameItLoads) {
    EXPECT_EQ(OpenAndCount(0.1f), 2);  // the load completes on the frame after the request
}

TEST_F(PopupAnimationTest, FlyingWithoutATargetReportsAtOnceAndMovesNothing) {
    kind = Kind::Flying;
    withTarget = false;
    EXPECT_EQ(OpenAndCount(0.1f), 2);
    EXPECT_EQ(manager->GetLoadedScene(SceneID::Rate)->Owner().LocalPosition(), engine::Vec3(0));
}

TEST_F(PopupAnimationTest, FlyingWithALongFrameEndsOnItsFirstUpdateAtItsShownPlace) {
    kind = Kind::Flying;
    EXPECT_EQ(OpenAndCount(1.f), 2);  // its first update, in the frame it loads, is longer than 0.5 s
    EXPECT_EQ(manager->GetLoadedScene(SceneID::Rate)->Owner().LocalPosition(), engine::Vec3(0));
}

TEST_F(PopupAnimationTest, PoppingScalesUpWithAnOvershootAndEndsAtFullSize) {
    kind = Kind::Popping;
    manager->OpenPopup(SceneID::Rate);
    // Two steps, because the load completes on the second; before that there is no popup to fetch.
    engine.Step(0.05f);
    engine.Step(0.05f);
    engine::SceneObject& popup = manager->GetLoadedScene(SceneID::Rate)->Owner();
    float largest = 0.f;
    // The scale is sampled every frame because the overshoot is over by the time the manager is
    // idle. Steps of 0.02 s are short enough to catch the peak.
    while (manager->Busy()) {
        engine.Step(0.02f);
        largest = std::max(largest, popup.LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(popup.LocalScale(), engine::Vec3(1));
}

}  // namespace
}  // namespace Orvo
