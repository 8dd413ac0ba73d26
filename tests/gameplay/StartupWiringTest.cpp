/*
 * Wires the core hooks in a bare engine, then checks through them that the player's switches and
 * the configuration's start are reached.
 */
#include <gtest/gtest.h>

#include "core/CoreHooks.h"
#include "core/SoundManager.h"
#include "data/Config.h"
#include "data/Preference.h"
#include "gameplay/StartupWiring.h"

namespace Orvo {
namespace {

TEST(StartupWiring, TheCoreObeysThePlayersSwitchesAndStartsRemoteConfiguration) {
    engine::Engine engine({.seed = 1});
    WireStartup();
    CoreHooks& hooks = CoreHooks::Current();
    EXPECT_TRUE(hooks.sfxOn());
    EXPECT_TRUE(hooks.vibrationOn());

    Preference::Instance()->SetSfxOn(false);
    Preference::Instance()->SetVibrationOn(false);
    // Nothing is wired again after the switches change, so the hooks must read them at each call.
    EXPECT_FALSE(hooks.sfxOn());
    EXPECT_FALSE(hooks.vibrationOn());
    SoundManager& sounds = *SoundManager::Instance();
    sounds.PlaySFX("coin", 1.f);
    EXPECT_TRUE(sounds.Dict().empty());

    // Wiring alone must leave the configuration unstarted.
    EXPECT_EQ(Config::Instance()->GetState(), Config::State::None);
    hooks.startServices();
    EXPECT_NE(Config::Instance()->GetState(), Config::State::None);
}

}  // namespace
}  // namespace Orvo
