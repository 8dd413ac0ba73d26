// Without a usable sound device the game plays on in silence and says so once. OpenAL Soft reads
// its configuration once per process, so this runs in a fresh child process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

void PlayWithoutDevice() {
    const auto conf =
        std::filesystem::temp_directory_path() / ("orvo-nodevice-" + std::to_string(::getpid()) + ".conf");
    std::ofstream(conf) << "[general]\ndrivers=no-such-driver\n";
    ::setenv("ALSOFT_CONF", conf.c_str(), 1);
    int warnings = 0;
    Log::SetSink([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
    Engine engine({.seed = 1});
    AudioDevice::Get().SetEnabled(true);
    auto& sfx = engine.world.CreateObject("SoundManager").AddComponent<AudioSource>();
    sfx.PlayOneShot("Sounds/coin");
    sfx.PlayOneShot("Sounds/impact");
    sfx.SetPitch(2.f);
    engine.Step(1.f / 60.f);
    std::filesystem::remove(conf);
    const bool silent = sfx.PlayingCount() == 0 && !AudioDevice::Get().IsOpen();
    std::fprintf(stderr, "silent %d warnings %d\n", silent, warnings);
    std::_Exit(silent && warnings == 1 ? 0 : 1);
}

TEST(AudioWithoutDevice, PlayingIsSilentAndWarnsOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutDevice(), testing::ExitedWithCode(0), "silent 1 warnings 1");
}

}  // namespace
