// Ads in a player's sessions, run by the orvo program headless with the desktop ad network: the
// interstitial after a win, a revive bought with a video, and the toasts when no video comes.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgramSession.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

using test::Play;
using test::Session;
using Strings = std::vector<std::string>;

// The analytics events, the ad network's lines and the toasts, in order, as "service: name".
Strings Lines(const Session& s) {
    Strings out;
    for (const nlohmann::json& j : s.Lines()) {
        if (j["service"] != "social")
            out.push_back(j["service"].get<std::string>() + ": " + j["name"].get<std::string>());
    }
    return out;
}

// Whether `expected` appears in `lines` in this order, others between them allowed.
bool InOrder(const Strings& lines, const Strings& expected) {
    auto at = lines.begin();
    for (const std::string& e : expected) {
        at = std::find(at, lines.end(), e);
        if (at == lines.end()) return false;
        ++at;
    }
    return true;
}

// The level is won after the first 20 s of the run (before them no interstitial may come), the
// complete screen is up three seconds later.
const char* kLateWin = "30 swipe right\n1300 swipe down\n1700 tap nextButton\n";
const std::pair<std::string, std::string> kEveryGame{"remote_config.json",
                                                     R"({"games_for_interstitial": 1})"};

TEST(AdSession, NextAfterALateWinShowsAnInterstitialThatItsCloseButtonEnds) {
    test::TempFolder dir;
    const Session shown = Play(dir, "loop", kLateWin, 1800, {kEveryGame});
    ASSERT_EQ(shown.status, 0) << shown.log;
    EXPECT_EQ(shown.Screens().back(), "AdInterstitial");
    const Strings lines = Lines(shown);
    EXPECT_TRUE(InOrder(lines, {"analytics: level_1_complete", "analytics: ad_fs_requested",
                                "adnetwork: showInterstitial", "analytics: ad_fs_shown"}))
        << testing::PrintToString(lines);
    EXPECT_NE(shown.analytics.find(R"("placement":"FS60")"), std::string::npos);

    test::TempFolder again;
    const Session closed =
        Play(again, "loop", std::string(kLateWin) + "2050 tap closeAdButton\n", 2100, {kEveryGame});
    ASSERT_EQ(closed.status, 0) << closed.log;
    EXPECT_NE(closed.Screens().back(), "AdInterstitial");
    EXPECT_EQ(closed.state["profile"]["level"], 2);
    const Strings after = Lines(closed);
    EXPECT_TRUE(InOrder(after, {"analytics: ad_fs_shown", "adnetwork: closeAd",
                                "adnetwork: onInterstitialClosed", "adnetwork: loadInterstitial"}))
        << testing::PrintToString(after);
}

TEST(AdSession, AWatchedVideoRevivesTheLeaderWithoutReloadingTheLevel) {
    test::TempFolder dir;
    const Session s = Play(dir, "crash", "30 key Right\n400 tap Revive\n1020 tap closeAdButton\n", 1100);
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.state["state"], "play");
    EXPECT_EQ(s.state["tail"], 0);
    EXPECT_EQ(s.state["node"], 0);
    EXPECT_EQ(s.Count("level_1_start"), 1u);
    EXPECT_TRUE(
        InOrder(Lines(s), {"analytics: level_1_failed", "analytics: ad_rw_clicked", "analytics: ad_rw_shown",
                           "analytics: ad_rw_watched", "analytics: level_1_revive"}))
        << testing::PrintToString(Lines(s));
}

TEST(AdSession, WithoutAVideoTheReviveButtonToldWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rewarded": {"fill": false}})", "toast: No video available at the moment. Try again later"},
        {R"({"online": false})", "toast: No internet connection. Try again"},
    };
    for (const auto& [ads, toast] : cases) {
        test::TempFolder dir;
        const Session s = Play(dir, "crash", "30 key Right\n400 tap Revive\n", 420, {{"ads.json", ads}});
        ASSERT_EQ(s.status, 0) << s.log;
        EXPECT_EQ(s.Screens().back(), "Revive") << ads;
        EXPECT_TRUE(InOrder(Lines(s), {"analytics: ad_rw_clicked", "analytics: ad_rw_not_available", toast}))
            << ads << "\n"
            << testing::PrintToString(Lines(s));
    }
}

// REVIVE tapped on every frame from shortly before the countdown runs out until the screen has
// gone: a tap in time revives the level it was offered for; a later one starts no video, and no
// video's answer revives the level loaded after the screen closed.
TEST(AdSession, ReviveTappedAroundTheCountdownsEndNeverRevivesTheReloadedLevel) {
    // The crash comes near frame 120, the revive screen two seconds later with its five seconds
    // of countdown (over near frame 540), its half-second shrink and its half-second close.
    constexpr int kFirst = 530, kLast = 575;
    const std::pair<std::string, std::string> shortVideo{"ads.json", R"({"rewarded": {"adSeconds": 0.5}})"};
    auto tapAt = [&](int frame) {
        test::TempFolder dir;
        return Play(dir, "crash",
                    "30 key Right\n" + std::to_string(frame) + " tap Revive\n" + std::to_string(frame + 60) +
                        " tap closeAdButton\n",
                    700, {shortVideo});
    };
    int revived = 0;
    for (int frame = kFirst; frame <= kLast; ++frame) {
        const Session s = tapAt(frame);
        // A tap too late finds no video to close, or no REVIVE at all.
        ASSERT_TRUE(s.status == 0 || s.status == 3) << frame << "\n" << s.log;
        const Strings lines = Lines(s);
        const auto start = std::find(lines.begin(), lines.end(), "analytics: level_1_start");
        ASSERT_NE(start, lines.end()) << frame;
        const auto reload = std::find(std::next(start), lines.end(), "analytics: level_1_start");
        EXPECT_EQ(std::find(reload, lines.end(), "analytics: level_1_revive"), lines.end())
            << "tapped at " << frame << "\n"
            << testing::PrintToString(lines);
        if (s.Count("level_1_revive") == 1) ++revived;
    }
    EXPECT_GT(revived, 0) << "the first taps came in time";
    EXPECT_LT(revived, kLast - kFirst + 1) << "the last taps came too late";
}

TEST(AdSession, WithAnalyticsUnavailableAReviveStillShowsAVideoAndTheLevelGoesOn) {
    test::TempFolder dir;
    const Session s = Play(dir, "crash", "30 key Right\n400 tap Revive\n1020 tap closeAdButton\n", 1100, {},
                           "--analytics unavailable");
    ASSERT_EQ(s.status, 0) << s.log;
    EXPECT_EQ(s.state["state"], "play");
    EXPECT_EQ(s.state["tail"], 0);
    // Analytics events wait for a service that never comes; the ad network's and social's arrive.
    EXPECT_EQ(s.Count("level_1_start"), 0u);
    Strings social;
    for (const nlohmann::json& j : s.Lines()) {
        if (j["service"] == "social") social.push_back(j["name"]);
    }
    EXPECT_TRUE(InOrder(Lines(s), {"adnetwork: showRewardedVideo", "adnetwork: onRewardedVideoRewarded"}))
        << testing::PrintToString(Lines(s));
    EXPECT_TRUE(InOrder(social, {"level_1_failed", "ad_rw_shown", "ad_rw_watched", "level_1_revive"}))
        << testing::PrintToString(social);
    EXPECT_EQ(std::count(social.begin(), social.end(), "level_1_start"), 1) << "the level was not reloaded";
}

}  // namespace
#endif
