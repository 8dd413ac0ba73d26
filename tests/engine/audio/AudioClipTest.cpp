/*
 * Checks that sounds load by resource name and from loose files, and that missing or unreadable
 * ones give a null clip and an error naming them. The fixture replaces the log sink with one that
 * collects errors, so the tests can count the reports. The last test builds small WAV files byte
 * by byte to reach damaged data that still has to load.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

class Clips : public ::testing::Test {
protected:
    Clips() {
        // Runs after the members are built, so anything logged while the engine is constructed is
        // not collected.
        previous = Log::SetSink([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors.push_back(m);
        });
    }
    // The sink captures this fixture, so the previous one must be back before the fixture is gone.
    ~Clips() override { Log::SetSink(previous); }

    Engine engine{{.seed = 1}};
    std::vector<std::string> errors;
    Log::Sink previous;
};

TEST_F(Clips, EveryGameEffectLoadsAsAShortClipOnce) {
    for (const char* name : {"move_1", "move_2", "ball_destroy", "coin", "success", "impact", "failed",
                             "level_completed", "new_item_unlocked", "count", "game_over", "select"}) {
        auto clip = AudioClip::Load(std::string("Sounds/") + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_GT(clip->Length(), 0.04f) << name;
        EXPECT_LT(clip->Length(), 2.f) << name;
        // Equal pointers show that the second load returned the same clip.
        EXPECT_EQ(AudioClip::Load(std::string("Sounds/") + name), clip);  // cached
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Clips, OggVorbisDecodesLikeTheWavItWasMadeFrom) {
    auto ogg = AudioClip::LoadFile(std::string(ORVO_TEST_DATA) + "/tap.ogg");
    auto wav = AudioClip::Load("Sounds/tap");
    ASSERT_NE(ogg, nullptr);
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(ogg->Channels(), 1);
    // Vorbis is lossy, so samples need not match; the lengths are compared instead, to within 5
    // ms.
    EXPECT_NEAR(ogg->Length(), wav->Length(), 0.005f);
}

TEST_F(Clips, MissingAndBrokenSoundsAreNamedAndGiveNothing) {
    EXPECT_FALSE(AudioClip::Exists("Sounds/nothing_here"));
    EXPECT_EQ(AudioClip::Load("Sounds/nothing_here"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/nothing_here"), nullptr);  // played again: reported once
    EXPECT_EQ(AudioClip::LoadFile(std::string(ORVO_TEST_DATA) + "/truncated.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadFile(std::string(ORVO_TEST_DATA) + "/missing.ogg"), nullptr);
    // Four failed loads give three errors, because the second try at the same name is silent.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Sounds/nothing_here"), std::string::npos);
    EXPECT_NE(errors[1].find("truncated.wav"), std::string::npos);
    EXPECT_NE(errors[2].find("missing.ogg"), std::string::npos);
}

// A WAV whose data ends inside a frame keeps its whole frames; a float sample that is no number
// is silence, not an undefined conversion.
TEST_F(Clips, DamagedWavDataGivesWholeFramesOfUsableSamples) {
    test::TempFolder dir;
    const auto wav = [&](const char* name, uint16_t format, uint16_t channels, uint16_t bits,
                         const std::string& data) {
        std::string bytes = "RIFF....WAVEfmt ";
        const auto put = [&](uint32_t value, int size) {
            // WAV numbers are little-endian: 8000 in four bytes goes out as 40 1F 00 00.
            for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
        };
        // The fmt chunk in file order: its size, the format, channels, sample rate, bytes per
        // second, bytes per frame and bits per sample.
        for (auto [value, size] : {std::pair<uint32_t, int>{16, 4},
                                   {format, 2},
                                   {channels, 2},
                                   {8000, 4},
                                   {8000 * channels * bits / 8, 4},
                                   {channels * bits / 8, 2},
                                   {bits, 2}}) {
            put(value, size);
        }
        bytes += "data";
        put(uint32_t(data.size()), 4);
        bytes += data;
        test::WriteText(dir / name, bytes);
        return AudioClip::LoadFile(dir / name);
    };
    // Two channels of 8 bits make a 2-byte frame, so 7 bytes hold three whole frames, or 6
    // samples, and the last byte is dropped.
    const auto cut = wav("cut.wav", 1, 2, 8, std::string(7, char(200)));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->Samples().size(), 6u);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Format 3 is IEEE float, so these four bytes are one sample.
    const auto floats = wav("nan.wav", 3, 1, 32, std::string(reinterpret_cast<const char*>(&nan), 4));
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(floats->Samples(), std::vector<int16_t>{0});
}

}  // namespace
