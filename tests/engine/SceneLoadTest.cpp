/*
 * Checks loading and unloading of scenes by name. Each scene is registered with a function that
 * fills the world; a load request returns at once, and a later engine step runs that function,
 * fills in the result and notifies listeners. The fixture turns the loaded and unloaded signals
 * into one list of text lines, which the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Engine;
using engine::LoadMode;
using engine::Scene;

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.world.RegisterScene("Menu", [](engine::World& w, Scene&) {
            w.CreateObject("Title");
            w.CreateObject("Buttons");
        });
        // Throws after making one object, so the load is left with a half-built scene to deal
        // with.
        engine.world.RegisterScene("Broken", [](engine::World& w, Scene&) {
            w.CreateObject("Half");
            throw std::runtime_error("no such model");
        });
        loaded = engine.world.sceneLoaded.Connect([this](Scene& s, LoadMode) {
            std::string line = s.Name() + ":";
            // Gives "Menu: Title Buttons" for Menu, so the order of the root objects is checked
            // too.
            for (auto* root : s.RootObjects()) line += " " + root->Name();
            events.push_back(line);
        });
        unloaded =
            engine.world.sceneUnloaded.Connect([this](const std::string& n) { events.push_back("-" + n); });
    }
    Engine engine{{.seed = 1}};
    std::vector<std::string> events;
    // Declared last and so destroyed first, before the list the handlers write to and the engine
    // that holds the signals.
    engine::Connection loaded, unloaded;
};

TEST_F(SceneLoadTest, LoadCompletesOnALaterFrameThenNotifiesAndUnloads) {
    engine::SceneLoad load = engine.world.LoadSceneAsync("Menu");
    EXPECT_FALSE(load->done);
    EXPECT_EQ(engine.world.SceneCount(), 0u);
    engine.Step(0.1f);
    ASSERT_TRUE(load->done);
    ASSERT_NE(load->scene, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"Menu: Title Buttons"}));
    EXPECT_EQ(engine.world.SceneCount(), 1u);
    EXPECT_EQ(engine.world.GetSceneAt(0).Name(), "Menu");

    EXPECT_TRUE(engine.world.UnloadScene("Menu"));
    engine.Step(0.1f);
    EXPECT_EQ(events.back(), "-Menu");
    EXPECT_EQ(engine.world.SceneCount(), 0u);
    EXPECT_FALSE(engine.world.UnloadScene("Menu"));
}

TEST_F(SceneLoadTest, AdditiveLoadsStackAndSingleLoadReplacesAllButSurvivors) {
    engine.world.LoadSceneAsync("Menu");
    engine.Step(0.1f);
    engine::SceneObject& keeper = engine.world.CreateObject("Keeper");
    engine.world.DontDestroyOnLoad(keeper);
    engine.world.RegisterScene("Game", [](engine::World& w, Scene&) { w.CreateObject("Map"); });
    engine.world.LoadSceneAsync("Game");
    engine.Step(0.1f);
    // Without a mode the load is additive, so Menu stays beside Game.
    EXPECT_EQ(engine.world.SceneCount(), 2u);

    engine::Weak<engine::SceneObject> weakKeeper = keeper;
    // Moves the level clock off zero, so the reading of 0 below shows that the single load
    // restarted it.
    engine.Step(0.5f);
    engine.world.LoadSceneAsync("Game", LoadMode::Single);
    engine.Step(0.1f);
    // Menu and the first Game are both gone; only the newly loaded Game counts.
    EXPECT_EQ(engine.world.SceneCount(), 1u);
    EXPECT_TRUE(weakKeeper);
    EXPECT_NEAR(engine.time.TimeSinceLevelLoad(), 0.0, 1e-9);
}

TEST_F(SceneLoadTest, MissingOrFailingSceneCompletesWithoutAScene) {
    auto missing = engine.world.LoadSceneAsync("Nowhere");
    auto broken = engine.world.LoadSceneAsync("Broken");
    engine.Step(0.1f);
    EXPECT_TRUE(missing->done);
    EXPECT_EQ(missing->scene, nullptr);
    EXPECT_TRUE(broken->done);
    EXPECT_EQ(broken->scene, nullptr);
    engine.Step(0.1f);
    EXPECT_EQ(engine.world.SceneCount(), 0u);
}

}  // namespace
