/*
 * Drives GameManager from its creation to the opening of the Gameplay scene, under each answer the
 * analytics check can give. The answer arrives from a worker thread in real time while frames
 * advance by simulated time, so the tests mix steps with short sleeps. Two counters tell the
 * outcome: how often the gameplay screen was initialised and how often the services hook ran. Both
 * must end at exactly one, whichever of answer and deadline comes first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LogCapture.h"
#include "core/CoreHooks.h"
#include "core/GameManager.h"
#include "core/SceneManager.h"
#include "platform/HeadlessBackend.h"
#include "sdk/Sdks.h"

namespace Orvo {
namespace {

// Global because the world creates the screen that counts it, out of the fixture's reach; Start
// sets it back to zero.
int g_gameplayInits = 0;

struct GameplayScreen : Scene {
    void Init(const SceneData&) override { ++g_gameplayInits; }
};

class GameManagerTest : public ::testing::Test {
protected:
    // Hook, answer and scene are all in place before the GameManager object exists, so it cannot
    // start up against half of them.
    void Start(sdk::AnalyticsCheck check) {
        g_gameplayInits = 0;
        CoreHooks::Current().startServices = [this] { ++readyHooks; };
        sdk::Sdks::Current()->settings.analyticsCheck = check;
        engine.world.RegisterScene("Gameplay", [](engine::World& w, engine::Scene&) {
            w.CreateObject("Gameplay").AddComponent<GameplayScreen>();
        });
        engine.world.CreateObject("GameManager").AddComponent<GameManager>().analyticsWaitSeconds = 0.3;
    }
    // Frames of 1/60 s, each after a short real pause so the SDK's worker thread gets to answer.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    engine::Engine engine{{.seed = 1}};
    int readyHooks = 0;
};

TEST_F(GameManagerTest, OpensTheGameplayScreenOnceWhenAnalyticsIsReady) {
    Start(sdk::AnalyticsCheck::Available);
    // Polls up to a limit, since the number of frames before the thread answers varies from run to
    // run.
    for (int i = 0; i < 200 && g_gameplayInits == 0; ++i) Frames(1);
    EXPECT_TRUE(GameManager::AnalyticsOK());
    EXPECT_EQ(readyHooks, 1);  // remote configuration started
    EXPECT_EQ(engine.time.TargetFrameRate(), 60);
    Frames(30);
    EXPECT_EQ(g_gameplayInits, 1);
    EXPECT_EQ(SceneManager::Instance()->VisibleScenes().size(), 1u);
}

TEST_F(GameManagerTest, WithoutAnAnswerItWaitsThenStartsWithoutAnalytics) {
    LogCapture log;
    Start(sdk::AnalyticsCheck::Never);
    Frames(5);
    EXPECT_EQ(g_gameplayInits, 0);  // still on the splash
    EXPECT_EQ(readyHooks, 0);
    // The deadline runs on real time: all ten frames of this test add up to only 0.17 simulated
    // seconds, short of the 0.3 it waits, so it takes this sleep to pass it.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    Frames(5);
    EXPECT_FALSE(GameManager::AnalyticsOK());
    EXPECT_EQ(g_gameplayInits, 1);
    EXPECT_EQ(readyHooks, 1) << "remote configuration and the ad policy start without analytics";
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
}

TEST_F(GameManagerTest, AnAnswerAfterTheDeadlineStartsNothingTwice) {
    sdk::Sdks::Current()->settings.analyticsCheckSeconds = 0.6;
    Start(sdk::AnalyticsCheck::Available);
    // Wakes between the deadline at 0.3 s and the answer at 0.6 s, so the game has already started
    // when the answer comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    Frames(10);
    EXPECT_EQ(g_gameplayInits, 1);  // the game runs without analytics
    EXPECT_EQ(readyHooks, 1);
    // 400 pauses of at least 1 ms, on top of the 350 ms slept, reach well past 0.6 s.
    for (int i = 0; i < 400 && !GameManager::AnalyticsOK(); ++i) Frames(1);
    EXPECT_TRUE(GameManager::AnalyticsOK());
    Frames(10);
    EXPECT_EQ(readyHooks, 1);
    EXPECT_EQ(g_gameplayInits, 1);  // not opened twice
}

TEST_F(GameManagerTest, AnUnavailableAnswerStartsAtOnceWithoutAnalytics) {
    LogCapture log;
    Start(sdk::AnalyticsCheck::Unavailable);
    for (int i = 0; i < 200 && g_gameplayInits == 0; ++i) Frames(1);
    EXPECT_FALSE(GameManager::AnalyticsOK());
    EXPECT_EQ(g_gameplayInits, 1);
    EXPECT_EQ(readyHooks, 1);
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
}

TEST(GameManagerHeadless, AScriptedRunStartsOnTheSameFrameEveryTime) {
    // Headless frames outrun the SDK's thread; start-up waits for its answer so frame counts repeat.
    for (int run = 0; run < 20; ++run) {
        engine::Engine engine({.seed = 1});
        // Stays at -1 if the scene never opens, which the check below reports as a wrong frame.
        long openedAt = -1;
        engine.world.RegisterScene("Gameplay", [&](engine::World& w, engine::Scene&) {
            openedAt = engine.time.FrameCount();
            w.CreateObject("Gameplay").AddComponent<GameplayScreen>();
        });
        engine.world.CreateObject("GameManager").AddComponent<GameManager>();
        platform::HeadlessBackend backend;
        engine.Run(backend, 10);
        EXPECT_EQ(openedAt, 3) << "run " << run;
    }
}

}  // namespace
}  // namespace Orvo
