// Plays one-shots through OpenAL Soft's wave-file output and measures what was written.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

using namespace engine;

namespace {

// RMS of 16-bit samples in a window of a WAV written by OpenAL Soft (its header is 44 bytes
// long for 16-bit output, but the data chunk is found by name to be sure).
struct Recording {
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
};

Recording ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording r;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            r.channels = static_cast<unsigned char>(bytes[at + 10]);
            std::memcpy(&r.rate, &bytes[at + 12], 4);
        }
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            const size_t n = std::min<size_t>(size, bytes.size() - at - 8) / 2;
            r.samples.resize(n);
            std::memcpy(r.samples.data(), &bytes[at + 8], n * 2);
            break;
        }
        at += 8 + size;
    }
    return r;
}

double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
    double sum = 0.0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) / 32768.0 : 0.0;
}

// OpenAL Soft writes what is played to `out` (in `dir`) instead of a sound card.
void RecordTo(const std::filesystem::path& dir, const std::filesystem::path& out) {
    std::filesystem::create_directories(dir);
    {
        std::ofstream conf(dir / "alsoft.conf");
        conf << "[general]\ndrivers=wave\nchannels=mono\nfrequency=44100\n[wave]\nfile=" << out.string()
             << "\n";
    }
    ::setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
}

TEST(AudioRecording, OverlappingOneShotsAreHeardInTheWaveOutput) {
    const auto dir = std::filesystem::temp_directory_path() / ("orvo-audio-" + std::to_string(::getpid()));
    const auto out = dir / "out.wav";
    RecordTo(dir, out);

    Engine engine({.seed = 1});
    AudioDevice::Get().SetEnabled(true);
    ASSERT_TRUE(AudioDevice::Get().Open()) << "OpenAL Soft's wave output did not open";
    SceneObject& manager = engine.world.CreateObject("SoundManager");
    auto& sfx = manager.AddComponent<AudioSource>();
    // Silence first, then two effects in the same frame: both must sound, neither cuts the other.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sfx.PlayOneShot("Sounds/level_completed");
    sfx.SetPitch(1.5f);
    sfx.PlayOneShot("Sounds/coin");
    EXPECT_EQ(sfx.PlayingCount(), 2);
    EXPECT_FLOAT_EQ(sfx.Pitch(), 1.5f);  // the pitch stays set on the source
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    AudioDevice::Get().Close();  // completes the file

    const Recording r = ReadWav(out);
    ASSERT_GT(r.rate, 0);
    ASSERT_GT(r.channels, 0);
    const size_t second = size_t(r.rate) * size_t(r.channels);
    ASSERT_GT(r.samples.size(), second) << "the recording is shorter than a second";
    double loudest = 0.0;
    for (size_t at = 0; at + second / 10 < r.samples.size(); at += second / 10) {
        loudest = std::max(loudest, Rms(r.samples, at, at + second / 10));
    }
    EXPECT_LT(Rms(r.samples, 0, second / 10), 0.001);  // the first 100 ms are silent
    EXPECT_GT(loudest, 0.02);
    std::filesystem::remove_all(dir);
}

TEST(AudioRecording, ASoundHoldsWhileTheGameIsInTheBackgroundAndGoesOnAfter) {
    const auto dir = std::filesystem::temp_directory_path() / ("orvo-pause-" + std::to_string(::getpid()));
    RecordTo(dir, dir / "out.wav");
    Engine engine({.seed = 1});
    AudioDevice::Get().SetEnabled(true);
    ASSERT_TRUE(AudioDevice::Get().Open()) << "OpenAL Soft's wave output did not open";
    auto& sfx = engine.world.CreateObject("SoundManager").AddComponent<AudioSource>();
    sfx.PlayOneShot("Sounds/level_completed");  // 1.6 s long
    ASSERT_EQ(sfx.PlayingCount(), 1);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(sfx.PlayingCount(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1800));  // longer than the sound
    engine.SetApplicationPaused(false);
    EXPECT_EQ(sfx.PlayingCount(), 1) << "it goes on from where it was held";
    AudioDevice::Get().Close();
    std::filesystem::remove_all(dir);
}

}  // namespace
