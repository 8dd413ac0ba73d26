/*
 * Checks when a routine resumes and what ends it, by letting it log the frame number at each
 * stage. Starting it runs it to its first wait; engine steps then resume it until it finishes, is
 * stopped or loses its owner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Engine;
using engine::Routine;
using engine::WaitForNextFrame;
using engine::WaitForSeconds;

// Both references are used again after the waits, so what they name has to outlive the routine.
Routine Steps(std::vector<long>& log, Engine& engine) {
    log.push_back(engine.time.FrameCount());
    co_await WaitForNextFrame{};
    log.push_back(engine.time.FrameCount());
    co_await WaitForSeconds{0.3f};
    log.push_back(engine.time.FrameCount());
}

TEST(Routine, WaitsAFrameThenSecondsOfGameTime) {
    Engine engine({.seed = 1});
    engine::SceneObject& owner = engine.world.CreateObject("owner");
    std::vector<long> log;
    engine::StartRoutine(owner, Steps(log, engine));
    EXPECT_EQ(log, (std::vector<long>{0}));  // runs to its first wait at once
    for (int i = 0; i < 30; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(log, (std::vector<long>{0, 1, 19}));  // 0.3 s after frame 1 is frame 19
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST(Routine, DestroyedOwnerOrStopEndsItWithoutResuming) {
    Engine engine({.seed = 1});
    engine::SceneObject& owner = engine.world.CreateObject("owner");
    std::vector<long> log, stoppedLog;
    engine::StartRoutine(owner, Steps(log, engine));
    auto handle = engine::StartRoutine(owner, Steps(stoppedLog, engine));
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    engine.world.Destroy(owner);
    // Thirty frames are 0.5 s, long enough for the 0.3 s wait to end if the routine were still
    // alive.
    for (int i = 0; i < 30; ++i) engine.Step(1.f / 60.f);
    EXPECT_EQ(log, (std::vector<long>{0, 1}));  // resumed on frame 1, the owner died at its end
    EXPECT_EQ(stoppedLog, (std::vector<long>{0}));
}

}  // namespace
