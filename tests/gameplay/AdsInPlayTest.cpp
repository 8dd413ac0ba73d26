// The ad policy around a played level: started by the remote configuration, held back by the play
// state, and its interstitial shown by the desktop ad network until its close button is tapped.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "PlaySession.h"
#include "engine/ui/Button.h"
#include "gameplay/StartupWiring.h"
#include "sdk/AdScreen.h"
#include "sdk/Sdks.h"
#include "services/Ads.h"

namespace Orvo::test {
namespace {

using engine::Key;
using Strings = std::vector<std::string>;

// The names the social SDK received and the ad network's own lines, in order.
Strings Logged(const std::filesystem::path& file) {
    Strings out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["service"] == "social" || j["service"] == "adnetwork") out.push_back(j["name"]);
    }
    return out;
}

engine::Button* CloseButton() {
    for (engine::Button* b : engine::Engine::Current().world.FindObjectsOfType<engine::Button>()) {
        if (b->Owner().Name() == sdk::AdScreen::kCloseButton && b->Owner().ActiveInHierarchy()) return b;
    }
    return nullptr;
}

TEST(AdsInPlay, AWinAfterTwentySecondsShowsAnInterstitialUntilItIsClosed) {
    PlaySession s("loop", [] {
        sdk::Sdks::Current()->Social().Init();
        ::test::WriteText(engine::Engine::Current().DataFolder() / "remote_config.json",
                          R"({"games_for_interstitial": 1})");
        WireStartup();
        Config::Instance()->Init();
        for (int i = 0; i < 5000 && !sdk::Sdks::Current()->Social().IsInitialized(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Ads& ads = *Ads::Instance();
    ASSERT_TRUE(s.RunUntil([&] { return Config::Instance()->GetState() == Config::State::Fetched; }, 5000));
    s.Step(2);
    EXPECT_EQ(ads.GetState(), Ads::State::Initialized);  // the copy of the remote values started it
    EXPECT_EQ(Config::Instance()->GamesForInterstitial(), 1);
    EXPECT_FALSE(ads.InterstitialAllowed);  // a level is being played

    s.Press(Key::Right);
    ASSERT_TRUE(s.WaitForStop());
    s.Step(20 * 60);  // past the quiet period that starts the run
    s.Press(Key::Down);
    ASSERT_TRUE(s.RunUntil([&] { return s.phase() == Gameplay::Phase::Win; }));
    EXPECT_TRUE(ads.InterstitialAllowed);

    int finished = 0;
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++finished; }));  // what the complete screen's next does
    ASSERT_TRUE(s.RunUntil([&] { return finished == 1; }, 10));
    EXPECT_STREQ(sdk::Sdks::Current()->Ads().AdOnScreen(), "Interstitial");
    EXPECT_EQ(CloseButton(), nullptr);
    ASSERT_TRUE(s.RunUntil([] { return CloseButton() != nullptr; }, 6 * 60));
    CloseButton()->onClick.Emit();
    s.Step(2);
    EXPECT_EQ(sdk::Sdks::Current()->Ads().AdOnScreen(), nullptr);

    Strings logged = Logged(s.dir / "analytics.log");
    const auto from = std::find(logged.begin(), logged.end(), "level_1_complete");
    ASSERT_NE(from, logged.end());
    EXPECT_EQ(Strings(from, logged.end()),
              (Strings{"level_1_complete", "ad_fs_requested", "showInterstitial", "onInterstitialOpened",
                       "onInterstitialShowSucceeded", "ad_fs_shown", "closeAd", "onInterstitialClosed",
                       "loadInterstitial"}));
}

}  // namespace
}  // namespace Orvo::test
