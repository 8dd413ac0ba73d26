// A game in the background runs no frames and its clocks stand still; it goes on where it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Engine;

// Frames of 1/60 s on a real-time clock that goes on while the game is paused, as a window's does.
class WindowClock : public engine::Backend {
public:
    engine::FrameClock NextFrame(int) override {
        now += 1.0 / 60.0;
        return {1.f / 60.f, now, 1.7e9 + now};
    }
    void PollEvents(engine::Input&) override {}
    bool CloseRequested() const override { return false; }
    bool Paused() const override { return minimised; }
    void BeginDraw(engine::Color) override {}
    void Present() override {}
    bool HasDisplay() const override { return false; }

    double now = 0.0;
    bool minimised = false;
};

struct Counter : engine::Component {
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    int updates = 0;
    std::vector<std::string> heard;
};

TEST(ApplicationPause, NoFrameRunsWhilePausedAndTheRealTimeClockLeavesThePauseOut) {
    Engine engine({.seed = 1});
    Counter& counter = engine.world.CreateObject("counter").AddComponent<Counter>();
    bool called = false;
    const engine::Tween call = engine::DelayedCall(counter, 0.5f, [&] { called = true; });
    WindowClock window;
    for (int i = 0; i < 10; ++i) engine.RunFrame(window);
    const long frames = engine.time.FrameCount();
    const double realtime = engine.time.RealtimeSinceStartup();
    const int updates = counter.updates;

    window.minimised = true;
    for (int i = 0; i < 600; ++i) ASSERT_TRUE(engine.RunFrame(window));  // ten seconds away
    EXPECT_EQ(engine.time.FrameCount(), frames);
    EXPECT_EQ(counter.updates, updates);
    EXPECT_EQ(engine.time.RealtimeSinceStartup(), realtime);
    EXPECT_FALSE(called) << "a delayed call waits with the game";

    window.minimised = false;
    engine.RunFrame(window);
    EXPECT_EQ(engine.time.FrameCount(), frames + 1);
    EXPECT_NEAR(engine.time.RealtimeSinceStartup(), realtime + 1.0 / 60.0, 1e-6);
    EXPECT_NEAR(engine.time.WallClock(), 1.7e9 + window.now, 1e-3) << "the wall clock tells the time";
    for (int i = 0; i < 30; ++i) engine.RunFrame(window);
    EXPECT_NEAR(engine.time.RealtimeSinceStartup(), realtime + 31.0 / 60.0, 1e-6);
    EXPECT_TRUE(called);

    // A second pause is left out as well, and each change is heard once.
    window.minimised = true;
    for (int i = 0; i < 60; ++i) engine.RunFrame(window);
    window.minimised = false;
    engine.RunFrame(window);
    EXPECT_NEAR(engine.time.RealtimeSinceStartup(), realtime + 32.0 / 60.0, 1e-6);
    EXPECT_EQ(counter.heard, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
}

}  // namespace
