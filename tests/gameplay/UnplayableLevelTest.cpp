// A level that cannot be built is told to the player and skipped; with none to build, home shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>

#include "TempFolder.h"
#include "core/SceneManager.h"
#include "data/Profile.h"
#include "engine/Engine.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/WorldTemplates.h"

namespace Orvo {
namespace {

// Keeps what gameplay asks of the screens, in call order. Messages and scene openings are only
// recorded; a reload is counted and then handed to the base class, so that a second attempt at a
// level can follow.
struct RecordedScreens : ScreenService {
    std::vector<std::string> messages;
    std::vector<SceneID> opened;
    int reloads = 0;
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void OpenScene(SceneID scene) override { opened.push_back(scene); }
    void ReloadGameplay() override {
        ++reloads;
        ScreenService::ReloadGameplay();
    }
};

// A catalogue whose list names `levels`, of which only "lvA" exists; `templates` may replace the
// world's templates before the first level is built.
struct Catalogue {
    explicit Catalogue(const std::string& levels, const std::function<void(engine::World&)>& templates = {}) {
        std::filesystem::create_directories(assets / "Levels");
        std::filesystem::copy_file(std::string(ORVO_TEST_DATA) + "/catalogue/Levels/lvA.json",
                                   assets / "Levels/lvA.json");
        ::test::WriteText(assets / "LevelList.csv", "Level\n" + levels);
        engine = std::make_unique<engine::Engine>(
            engine::EngineConfig{.dataFolder = data.Path(), .assetsRoot = assets.Path(), .seed = 1});
        WorldTemplates::Register(engine->world);
        if (templates) templates(engine->world);
        GameplaySceneBuilder::Register(engine->world, std::nullopt, {.screens = screens});
        SceneManager::Instance()->OpenScene(SceneID::Gameplay);
        for (int i = 0; i < 30; ++i) engine->Step(1.f / 60.f);
    }
    ::test::TempFolder assets, data;
    std::shared_ptr<RecordedScreens> screens = std::make_shared<RecordedScreens>();
    std::unique_ptr<engine::Engine> engine;
};

TEST(UnplayableLevel, IsToldToThePlayerAndTheNextLevelOfTheCatalogueIsPlayed) {
    // Level 1 is "missing", which costs one message and one reload; the profile then stands at 2,
    // which is lvA.
    Catalogue c("missing\nlvA\n");
    EXPECT_EQ(c.screens->messages.size(), 1u);
    EXPECT_EQ(c.screens->reloads, 1);
    EXPECT_EQ(Profile::Instance()->Level(), 2);
    ASSERT_NE(Gameplay::Instance(), nullptr);
    EXPECT_TRUE(Gameplay::Instance()->Playing());
    EXPECT_EQ(c.screens->opened, (std::vector<SceneID>{SceneID::GlobalUI, SceneID::Home}));
}

// Memory that runs out while the world is built fails that level, not one piece of it: a level
// with holes in its roads would be played.
TEST(UnplayableLevel, RunningOutOfMemoryWhileItsWorldIsBuiltSkipsTheLevel) {
    bool failed = false;
    Catalogue c("lvA\nlvA\n", [&](engine::World& w) {
        w.RegisterTemplate("RoadStraight",
                           [&](engine::World& w, engine::SceneObject* p) -> engine::SceneObject& {
                               if (!failed) {
                                   failed = true;
                                   throw std::bad_alloc();
                               }
                               return w.CreateObject("RoadStraight", p);
                           });
    });
    EXPECT_TRUE(failed);
    EXPECT_EQ(c.screens->messages,
              std::vector<std::string>{"This level could not be loaded. On to the next one!"});
    EXPECT_EQ(Profile::Instance()->Level(), 2);
    EXPECT_TRUE(Gameplay::Instance()->Playing());
}

TEST(UnplayableLevel, WhenNoneCanBeBuiltTheHomeScreenShowsAndNothingReloadsForEver) {
    // Both names fail. The first failure reloads, the second ends in the closing message instead,
    // hence two messages but one reload.
    Catalogue c("missing\ngone\n");
    EXPECT_EQ(c.screens->reloads, 1);
    ASSERT_EQ(c.screens->messages.size(), 2u);
    EXPECT_EQ(c.screens->messages.back(), "No level could be loaded.");
    EXPECT_EQ(c.screens->opened, (std::vector<SceneID>{SceneID::GlobalUI, SceneID::Home}));
    EXPECT_FALSE(Gameplay::Instance()->Playing());
}

}  // namespace
}  // namespace Orvo
