#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

using namespace engine;

namespace {

class Clips : public ::testing::Test {
protected:
    Clips() {
        previous = Log::SetSink([this](LogLevel level, const std::string& m) {
            if (level == LogLevel::Error) errors.push_back(m);
        });
    }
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
    EXPECT_NEAR(ogg->Length(), wav->Length(), 0.005f);
}

TEST_F(Clips, MissingAndBrokenSoundsAreNamedAndGiveNothing) {
    EXPECT_FALSE(AudioClip::Exists("Sounds/nothing_here"));
    EXPECT_EQ(AudioClip::Load("Sounds/nothing_here"), nullptr);
    EXPECT_EQ(AudioClip::LoadFile(std::string(ORVO_TEST_DATA) + "/truncated.wav"), nullptr);
    EXPECT_EQ(AudioClip::LoadFile(std::string(ORVO_TEST_DATA) + "/missing.ogg"), nullptr);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Sounds/nothing_here"), std::string::npos);
    EXPECT_NE(errors[1].find("truncated.wav"), std::string::npos);
    EXPECT_NE(errors[2].find("missing.ogg"), std::string::npos);
}

}  // namespace
