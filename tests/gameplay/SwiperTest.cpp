// The swipe reader, polled every frame as the waiting character does.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/PointerOverUi.h"
#include "gameplay/Swiper.h"

namespace Orvo {
namespace {

using Dir = Swiper::Direction;

// Polls in its frame update, as the waiting character does.
struct Poller : engine::Component {
    Swiper* swiper = nullptr;
    Dir last = Dir::None;
    void Update() override { last = swiper->GetSwipeDirection(); }
};

class SwiperTest : public ::testing::Test {
protected:
    SwiperTest() : engine({.dataFolder = dir.Path(), .seed = 1}) {
        engine::SceneObject& object = engine.world.CreateObject("Swiper");
        swiper = &object.AddComponent<Swiper>();
        poller = &object.AddComponent<Poller>();
        poller->swiper = swiper;
        Frame();  // Start reads the threshold: 0.2 in x 160 dpi = 32 px; 60 ms
    }
    ~SwiperTest() override { engine::SetPointerOverControlTest({}); }

    // One frame with one poll.
    Dir Frame() {
        engine.Step(1.f / 60.f);
        return poller->last;
    }
    // One frame without a poll, as while the leader runs.
    void UnpolledFrame() {
        poller->SetEnabled(false);
        engine.Step(1.f / 60.f);
        poller->SetEnabled(true);
    }
    Dir Press(engine::Vec2 at) {
        engine.input.OnMouseMove(at);
        engine.input.OnMouseButton(engine::MouseButton::Left, true);
        return Frame();
    }
    Dir MoveTo(engine::Vec2 at) {
        engine.input.OnMouseMove(at);
        return Frame();
    }
    Dir Release() {
        engine.input.OnMouseButton(engine::MouseButton::Left, false);
        return Frame();
    }

    ::test::TempFolder dir;
    engine::Engine engine;
    Swiper* swiper = nullptr;
    Poller* poller = nullptr;
};

TEST_F(SwiperTest, ReadsTheDominantAxisPastTheThreshold) {
    EXPECT_FLOAT_EQ(swiper->swipeThreshold, Config::Instance()->DragThreshold() * engine.input.Dpi());
    struct Case {
        engine::Vec2 delta;
        Dir expected;
    };
    const Case cases[] = {
        {{40, 0}, Dir::Right},  {{-40, 0}, Dir::Left}, {{0, 40}, Dir::Up},   {{0, -40}, Dir::Down},
        {{40, 39}, Dir::Right}, {{40, 40}, Dir::None}, {{32, 0}, Dir::None}, {{-20, 10}, Dir::None},
    };
    for (const Case& c : cases) {
        Press({200, 200});
        engine.input.OnMouseMove(engine::Vec2(200, 200) + c.delta);
        EXPECT_EQ(Release(), c.expected) << c.delta.x << ", " << c.delta.y;
    }
}

TEST_F(SwiperTest, AMovingFingerCountsOnlyOnceTheTouchIsOldEnough) {
    Press({100, 100});
    EXPECT_EQ(MoveTo({200, 100}), Dir::None);   // 17 ms old
    EXPECT_EQ(MoveTo({201, 100}), Dir::None);   // 33 ms
    EXPECT_EQ(MoveTo({202, 100}), Dir::None);   // 50 ms
    EXPECT_EQ(MoveTo({203, 100}), Dir::Right);  // 67 ms
    // The start point stays: every further poll of the moving finger reports again.
    EXPECT_EQ(MoveTo({204, 100}), Dir::Right);
}

TEST_F(SwiperTest, ReleaseOnlyModeReadsTheReleasePoint) {
    swiper->detectSwipeOnlyAfterRelease = true;
    Press({100, 100});
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(MoveTo({100, 100 - 20.f * float(i)}), Dir::None);
    EXPECT_EQ(Release(), Dir::Down);
}

TEST_F(SwiperTest, ATouchBeginningOnTheInterfaceIsNoSwipe) {
    // An earlier swipe leaves its start point behind.
    Press({100, 100});
    EXPECT_EQ(Release(), Dir::None);
    engine::SetPointerOverControlTest([](int) { return true; });
    EXPECT_EQ(Press({400, 100}), Dir::None);
    engine::SetPointerOverControlTest({});
    EXPECT_EQ(MoveTo({400, 300}), Dir::None);
    // Its release is not measured against the earlier touch's start.
    EXPECT_EQ(Release(), Dir::None);
}

TEST_F(SwiperTest, AReleaseWhileNotPolledStillEndsTheTouch) {
    Press({100, 100});
    engine.input.OnMouseButton(engine::MouseButton::Left, false);
    UnpolledFrame();  // released while the leader runs
    engine.input.OnMouseMove({400, 400});
    engine.input.OnMouseButton(engine::MouseButton::Left, true);
    UnpolledFrame();  // a new touch begins, not seen either
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MoveTo({400, 400 + 10.f * float(i)}), Dir::None);
    EXPECT_EQ(Release(), Dir::None);
}

TEST_F(SwiperTest, KeysGiveSwipesOfTheirDirection) {
    const std::pair<engine::Key, Dir> keys[] = {
        {engine::Key::Left, Dir::Left}, {engine::Key::A, Dir::Left}, {engine::Key::Right, Dir::Right},
        {engine::Key::D, Dir::Right},   {engine::Key::Up, Dir::Up},  {engine::Key::W, Dir::Up},
        {engine::Key::Down, Dir::Down}, {engine::Key::S, Dir::Down},
    };
    for (auto [key, expected] : keys) {
        engine.input.OnKey(key, true);
        EXPECT_EQ(Frame(), expected);
        engine.input.OnKey(key, false);
        EXPECT_EQ(Frame(), Dir::None);
    }
}

}  // namespace
}  // namespace Orvo
