// Play reaches the run's services, the ones the screens around it use, unless it is given its own.
#include <gtest/gtest.h>

#include "PlaySession.h"

namespace Orvo::test {
namespace {

struct HeldBack : AdsService {
    void SetInterstitialAllowed(bool allowed) override { calls.push_back(allowed); }
    std::vector<bool> calls;
};

TEST(PlayServices, PlayHoldsBackTheRunsAdsUnlessItIsGivenItsOwn) {
    for (const bool own : {false, true}) {
        ::test::TempFolder dir;
        engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
        const auto run = std::make_shared<HeldBack>();
        const auto given = std::make_shared<HeldBack>();
        PlayServices::Current().ads = run;
        WorldTemplates::Register(engine.world);
        const LevelData level = LevelFile::Load(LevelPath("loop"));
        if (own) {
            GameplaySceneBuilder::Register(engine.world, level, {.ads = given});
        } else {
            GameplaySceneBuilder::Register(engine.world, level);
        }
        SceneManager::Instance()->OpenScene(SceneID::Gameplay);
        for (int i = 0; i < 60 && !(Gameplay::Instance() && Gameplay::Instance()->Playing()); ++i)
            engine.Step(1.f / 60.f);
        ASSERT_TRUE(Gameplay::Instance() && Gameplay::Instance()->Playing()) << own;
        // The play state holds interstitials back while a level is played.
        EXPECT_EQ(run->calls, own ? std::vector<bool>{} : std::vector<bool>{false}) << own;
        EXPECT_EQ(given->calls, own ? std::vector<bool>{false} : std::vector<bool>{}) << own;
    }
}

}  // namespace
}  // namespace Orvo::test
