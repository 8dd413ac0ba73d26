// The analytics of one player's session, run by the orvo program headless and read back from
// analytics.log: every event its steps send, in order, with the places of the ad events, and each
// one sent to both the analytics and the social service.
#include <gtest/gtest.h>

#include "ProgramSession.h"
#include "data/SaveFile.h"
#include "data/SaveSettings.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

using Strings = std::vector<std::string>;

// The events one service received, as "name" or "name(place)".
Strings Events(const test::Session& s, const std::string& service) {
    Strings out;
    for (const nlohmann::json& j : s.Lines()) {
        if (j["service"] != service) continue;
        std::string name = j["name"];
        if (j["parameters"].contains("place"))
            name += "(" + j["parameters"]["place"].get<std::string>() + ")";
        out.push_back(name);
    }
    return out;
}

// On two_loops the right loop first and the left one after it win; the left loop first brings a
// tail too long for it and crashes on the way back, and after a revive the right loop wins.
const char* kSession =
    // Home: the settings, the social page, a rating.
    "120 tap Toggle\n160 tap fbButton\n170 tap Rate\n220 tap Rate4\n"
    // Level 1 won, the next level after an interstitial, its card tapped; 120 coins make a skin
    // affordable.
    "320 swipe right\n430 swipe left\n780 tap nextButton\n790 tap adCard\n860 tap closeAdButton\n"
    // Level 2 opens with the rating request after the first won game.
    "880 tap Close\n"
    // Crashed, revived with a video, won.
    "920 swipe left\n1180 tap Revive\n1260 tap closeAdButton\n1300 swipe right\n"
    // The shop from the complete screen, a video there for coins.
    "1640 tap Shop\n1720 tap WatchAd\n1800 tap closeAdButton\n";

TEST(AnalyticsSession, OneSessionSendsEveryEventOfItsStepsInOrderToBothServices) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    ASSERT_FALSE(Orvo::SaveFile::Write(dir / "data/save.dat", R"({"nCoins": 100, "level": 1})",
                                       Orvo::SaveSettings{}.passPhrase));
    // Interstitials after every game and no quiet period at start, so the first win, before 20 s
    // of play, already gets one; the rating request after one game; short ads.
    const test::Session s = test::Play(
        dir, "two_loops", kSession, 1830,
        {{"remote_config.json",
          R"({"games_for_interstitial": 1, "interstitial_reward_capping_time": 0, "games_for_rating": 1})"},
         {"ads.json", R"({"interstitial": {"adSeconds": 1}, "rewarded": {"adSeconds": 1}})"}});
    ASSERT_EQ(s.status, 0) << s.log;

    const Strings expected{
        "level_1_start",           "button_click_facebook",
        "button_click_rate",       "rate_select_4",
        "level_1_complete",        "character_show_complete",
        "ad_fs_requested",         "ad_fs_shown",
        "ad_fs_clicked",           "level_2_start",
        "rate_show_dialog",        "level_2_failed",
        "ad_rw_clicked(revive)",   "watch_video_at_continue",
        "ad_rw_shown(revive)",     "ad_rw_watched(revive)",
        "level_2_revive",          "level_2_complete",
        "character_show_complete", "character_select_complete",
        "level_3_start",           "ad_rw_clicked(Shop)",
        "watch_video_at_shop",     "ad_rw_shown(Shop)",
        "ad_rw_watched(Shop)",
    };
    EXPECT_EQ(Events(s, "analytics"), expected);
    EXPECT_EQ(Events(s, "social"), expected);
    EXPECT_NE(s.analytics.find(R"("parameters":{"placement":"FS60"})"), std::string::npos) << s.analytics;

    // Two level rewards and the shop's video paid; the shop is open over level 3.
    EXPECT_EQ(s.state["profile"]["nCoins"], 100 + 20 + 20 + 100);
    EXPECT_EQ(s.state["profile"]["level"], 3);
    EXPECT_EQ(s.state["state"], "pause");
}

}  // namespace
#endif
