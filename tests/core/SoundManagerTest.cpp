/*
 * Checks when the sound manager loads clips, what it caches and what it logs when one is missing.
 * PlaySFX fills the cache on demand, while a list set as the scene is built is loaded ahead. Dict
 * exposes that cache to the tests.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/CoreHooks.h"
#include "core/SoundManager.h"

namespace Orvo {
namespace {

TEST(SoundManager, SwitchedOffItNeitherPlaysNorLoads) {
    engine::Engine engine({.seed = 1});
    CoreHooks::Current().sfxOn = [] { return false; };
    SoundManager& sounds = *SoundManager::Instance();
    sounds.PlaySFX("coin", 1.f);
    // An empty cache shows that the switch is consulted before the clip is loaded.
    EXPECT_TRUE(sounds.Dict().empty());
}

TEST(SoundManager, PlaysFromTheCacheAndLogsMissingClipsEveryTime) {
    engine::Engine engine({.seed = 1});
    LogCapture log;
    SoundManager& sounds = *SoundManager::Instance();
    sounds.PlaySFX("coin", 1.5f);
    sounds.PlaySFX("coin", 1.5f);
    sounds.PlaySFX("trumpet", 1.f);
    sounds.PlaySFX("trumpet", 1.f);
    // Only "coin" is cached. The missing clip leaves no entry, so each attempt to play it fails
    // and logs anew.
    EXPECT_EQ(sounds.Dict().size(), 1u);
    EXPECT_FLOAT_EQ(sounds.EffectsSource()->Pitch(), 1.5f);  // the missing clip left the pitch alone
    EXPECT_EQ(log.Lines(engine::LogLevel::Error),
              (std::vector<std::string>{"Can not play trumpet", "Can not play trumpet"}));
    EXPECT_EQ(sounds.Owner().GetComponents<engine::AudioSource>().size(), 3u);
}

TEST(SoundManager, PreloadStopsAtTheFirstMissingClip) {
    engine::Engine engine({.seed = 1});
    LogCapture log;
    engine.world.RegisterScene("Sounds", [](engine::World& w, engine::Scene&) {
        // "impact" follows the missing clip, so it is not loaded and the cache ends with "coin"
        // alone.
        w.CreateObject("SoundManager").AddComponent<SoundManager>().list = {"coin", "trumpet", "impact"};
    });
    engine.world.LoadSceneAsync("Sounds");
    engine.Step(0.1f);
    SoundManager& sounds = *SoundManager::Instance();
    EXPECT_EQ(sounds.Dict().size(), 1u);
    EXPECT_EQ(sounds.Dict().count("coin"), 1u);
    EXPECT_EQ(log.Lines(engine::LogLevel::Error), (std::vector<std::string>{"Sounds/trumpet not exist"}));
}

}  // namespace
}  // namespace Orvo
