/*
 * Checks when the ad policy lets interstitials, rewarded videos and banners through, and that a
 * request gets its answer exactly once. A test calls the policy, emits the scripted network's
 * events by hand, and reads the result from the network's recorded calls, the callbacks and the
 * event log. Start comes first where a running policy is needed: it calls Init and steps past the
 * first load, which is then still unanswered. The network's ready flag and its ready event are not
 * linked, so a test sets the one and emits the other. Time limits are tried by stepping to just
 * before and just after them.
 */
#include "services/Ads.h"

#include "AdsFixture.h"
#include "data/Statistics.h"

namespace Orvo {
namespace {

// The callback of a rewarded-video request, counting its calls.
struct Outcome {
    int calls = 0;
    // Also the value before any answer, so a test that expects NotReady has to check `calls` as
    // well.
    RewardedVideoState state = RewardedVideoState::NotReady;
    std::function<void(RewardedVideoState)> Callback() {
        // The callback holds a pointer to this object, which must stay in place until the request
        // has been answered.
        return [this](RewardedVideoState s) {
            ++calls;
            state = s;
        };
    }
};

TEST_F(AdsTest, BeforeInitNothingIsShownAndEveryCallbackComesBackOnce) {
    // Both kinds of ad are on offer, so the missing Init is what stops them.
    network->interstitialReady = network->videoAvailable = true;
    EXPECT_FALSE(ads.CanShowInterstitial());
    int finished = 0;
    // A refusal returns false and still runs the callback, so a caller that waits for it can go
    // on.
    EXPECT_FALSE(ads.ShowInterstitial([&] { ++finished; }));
    EXPECT_EQ(finished, 1);

    Outcome video;
    ads.ShowRewardedVideo("revive", video.Callback());
    EXPECT_EQ(video.calls, 1);
    EXPECT_EQ(video.state, RewardedVideoState::NotReady);
    sdks.settings.online = false;
    ads.ShowRewardedVideo("Shop", video.Callback());
    Step(0.1);
    // Toasts are logged when they are asked for, not when they come up, so both are here after 0.1
    // s.
    EXPECT_EQ(Logged(),
              (Strings{"ad_rw_clicked(revive)", "ad_rw_not_available",
                       "toast: No video available at the moment. Try again later", "ad_rw_clicked(Shop)",
                       "ad_rw_not_available", "toast: No internet connection. Try again"}));
    EXPECT_TRUE(network->calls.empty());
}

TEST_F(AdsTest, InitStartsTheNetworkOnceAndLoadsTheFirstInterstitialAfterItsDelay) {
    ads.Init();
    ads.Init();
    // The whole list is compared: the second Init adds no call, and the user id is set before the
    // network starts.
    EXPECT_EQ(network->calls, (Strings{"SetUserId ad-id", "Init 4f1ac07b"}));
    EXPECT_EQ(sdks.Analytics().UserId(), "ad-id");
    EXPECT_EQ(ads.GetState(), Ads::State::Initialized);
    // 2.9 s is just short of the load delay, and 0.2 s more is past it.
    Step(2.9);
    EXPECT_EQ(network->Count("LoadInterstitial"), 0u);
    Step(0.2);
    EXPECT_EQ(network->Count("LoadInterstitial"), 1u);
    EXPECT_FALSE(ads.InterstitialValid());  // requesting
    network->interstitialReady = true;
    network->events.interstitialReady.Emit();
    EXPECT_TRUE(ads.InterstitialValid());
    EXPECT_EQ(ads.GetInterstitialState(), InterstitialState::Available);
}

TEST_F(AdsTest, TheFirstInterstitialWaitsItsOwnCappingAndLaterOnesTheLongerOne) {
    // Taken before Start, which itself steps through the load delay: the first capping period of
    // 30 s runs from Init.
    const double initAt = Now();
    Start();
    network->interstitialReady = true;
    network->events.interstitialReady.Emit();
    Step(initAt + 29.5 - Now());
    EXPECT_FALSE(ads.CanShowInterstitial());
    Step(0.6);
    int finished = 0;
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++finished; }));
    EXPECT_EQ(network->calls.back(), "ShowInterstitial FS60");
    EXPECT_EQ(finished, 0);  // until the network says it is showing
    // A shown interstitial is used up. The scripted network does not clear its flag by itself.
    network->interstitialReady = false;
    network->events.interstitialShowSucceeded.Emit();
    EXPECT_EQ(finished, 1);
    network->events.interstitialClosed.Emit();
    EXPECT_EQ(network->Count("LoadInterstitial"), 2u);  // the next one is preloaded
    network->interstitialReady = true;
    network->events.interstitialReady.Emit();
    // The longer period is 60 s: 59 s is too early and 60.5 s is enough. Show, close and reload
    // all happen without a step between them, so it does not matter here which of them the period
    // is counted from.
    Step(59.);
    EXPECT_FALSE(ads.CanShowInterstitial());
    Step(1.5);
    EXPECT_TRUE(ads.CanShowInterstitial());
    EXPECT_EQ(Logged(), (Strings{"ad_fs_requested", "ad_fs_shown"}));
}

TEST_F(AdsTest, TheGamesRuleSkipsTheCappingButNotTheQuietPeriodAfterAVideo) {
    Start();
    network->interstitialReady = network->videoAvailable = true;
    network->events.interstitialReady.Emit();
    Step(21.);
    EXPECT_FALSE(ads.CanShowInterstitial());  // the first capping period is 30 s
    Statistics& statistics = *Statistics::Instance();
    // Ten more games meet the game's own rule, and the interstitial is allowed although no time
    // has passed.
    statistics.SetPlayCount(statistics.PlayCount() + 10);
    EXPECT_TRUE(ads.CanShowInterstitial());

    Outcome video;
    ads.ShowRewardedVideo("double_coins", video.Callback());
    network->events.rewardedVideoOpened.Emit();
    network->events.rewardedVideoRewarded.Emit();
    network->events.rewardedVideoClosed.Emit();
    EXPECT_EQ(video.state, RewardedVideoState::Watched);
    // The quiet period is 20 s, tried at 19.5 s and 20.5 s. More than 40 s have gone by since
    // Init, so the first capping period is over and cannot be what holds the interstitial back.
    Step(19.5);
    EXPECT_FALSE(ads.CanShowInterstitial());
    Step(1.);
    EXPECT_TRUE(ads.CanShowInterstitial());
}

TEST_F(AdsTest, DuringALevelAReadyInterstitialIsNotShown) {
    Start();
    network->interstitialReady = true;
    network->events.interstitialReady.Emit();
    // Past the first capping period and with an ad ready, so the flag set next is the one thing in
    // the way.
    Step(31.);
    ads.InterstitialAllowed = false;  // the play state is active
    int finished = 0;
    ads.ShowInterstitial([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(network->Count("ShowInterstitial FS60"), 0u);
}

TEST_F(AdsTest, ALoadIsTriedThreeTimesThenTheNextRequestStartsOver) {
    Start();
    // Start made the first load. The first two failures each lead to another, and the third ends
    // the series, which leaves the count at 3.
    for (int i = 0; i < 3; ++i) network->events.interstitialLoadFailed.Emit("no fill");
    EXPECT_EQ(network->Count("LoadInterstitial"), 3u);
    // InterstitialValid is false while a request is under way and true once it has ended, with or
    // without an ad. GetInterstitialState tells the two apart.
    EXPECT_TRUE(ads.InterstitialValid());  // given up
    EXPECT_EQ(ads.GetInterstitialState(), InterstitialState::LoadFailed);
    // Waits out the capping, so that the refusal below comes from the missing ad.
    Step(31.);
    int finished = 0;
    EXPECT_FALSE(ads.ShowInterstitial([&] { ++finished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(network->Count("LoadInterstitial"), 4u);
    EXPECT_EQ(Logged(), (Strings{"ad_fs_requested", "ad_fs_load_failed"}));
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowCallsBackOnceAndLoadsAgain) {
    Start();
    network->interstitialReady = true;
    network->events.interstitialReady.Emit();
    Step(31.);
    int finished = 0;
    network->showsThrow = true;
    // The result is true even though the network threw: the request was accepted, and its failure
    // is told through the callback.
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++finished; }));
    EXPECT_EQ(finished, 1);  // the call threw
    network->events.interstitialShowFailed.Emit("late answer");
    EXPECT_EQ(finished, 1);  // never twice
    network->showsThrow = false;
    // Accepted straight away, so a failed show does not start the longer capping period.
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++finished; }));
    network->events.interstitialShowFailed.Emit("no activity");
    EXPECT_EQ(finished, 2);
    // Start's load and one for each of the two shows. Three failures were reported, but the
    // exception and the late answer belong to the same show and count once.
    EXPECT_EQ(network->Count("LoadInterstitial"), 3u);  // a retry after each failed show
}

TEST_F(AdsTest, ARewardedVideoReportsHowItEnded) {
    struct Case {
        const char* name;
        std::function<void(sdk::AdNetwork::Events&)> play;
        RewardedVideoState state;
        // Everything logged for the case, from the click to the outcome, without the refused
        // second request.
        Strings logged;
    };
    const Case cases[] = {
        {"watched",
         [](auto& e) {
             e.rewardedVideoOpened.Emit();
             e.rewardedVideoEnded.Emit();
             e.rewardedVideoRewarded.Emit();
             e.rewardedVideoClosed.Emit();
         },
         RewardedVideoState::Watched,
         {"ad_rw_clicked(revive)", "ad_rw_shown(revive)", "ad_rw_watched(revive)"}},
        {"rewarded after the close, as some networks report it",
         [](auto& e) {
             e.rewardedVideoOpened.Emit();
             e.rewardedVideoClosed.Emit();
             e.rewardedVideoRewarded.Emit();
         },
         RewardedVideoState::Watched,
         {"ad_rw_clicked(revive)", "ad_rw_shown(revive)", "ad_rw_watched(revive)"}},
        {"left early",
         [](auto& e) {
             e.rewardedVideoOpened.Emit();
             e.rewardedVideoClosed.Emit();
         },
         RewardedVideoState::Closed,
         {"ad_rw_clicked(revive)", "ad_rw_shown(revive)"}},
        {"failed to show",
         [](auto& e) { e.rewardedVideoShowFailed.Emit("no fill"); },
         RewardedVideoState::Failed,
         {"ad_rw_clicked(revive)", "ad_rw_show_failed",
          "toast: No video available at the moment. Try again later",
          "toast: Video failed to show. Please retry", "toast: Video failed to show. Please retry"}},
    };
    // The cases share one policy, so each must leave no video pending or the next would be
    // refused.
    Start();
    network->videoAvailable = true;
    for (const Case& c : cases) {
        Outcome video;
        ads.ShowRewardedVideo("revive", video.Callback());
        EXPECT_TRUE(ads.RewardedVideoPending()) << c.name;
        // One video at a time; the refused request leaves the pending video its own place.
        Outcome second;
        ads.ShowRewardedVideo("Shop", second.Callback());
        EXPECT_EQ(second.calls, 1) << c.name;
        EXPECT_EQ(second.state, RewardedVideoState::Closed) << c.name;
        // This read takes both clicks out of what Logged returns later, which is why the first is
        // put back before the comparison with the table.
        EXPECT_EQ(Logged(), (Strings{"ad_rw_clicked(revive)", "ad_rw_clicked(Shop)"})) << c.name;
        c.play(network->events);
        // A video closed unrewarded waits a moment for a reward reported late.
        Step(0.1);
        if (c.state == RewardedVideoState::Closed) {
            EXPECT_EQ(video.calls, 0) << c.name;
            // With the 0.1 s above, the wait for a late reward is now over and the video counts as
            // closed.
            Step(Ads::kLateRewardSeconds);
        }
        EXPECT_EQ(video.calls, 1) << c.name;
        EXPECT_EQ(video.state, c.state) << c.name;
        EXPECT_FALSE(ads.RewardedVideoPending()) << c.name;
        Strings logged = Logged();
        logged.insert(logged.begin(), "ad_rw_clicked(revive)");
        EXPECT_EQ(logged, c.logged) << c.name;
    }
}

TEST_F(AdsTest, ARewardedVideoWhoseShowThrowsFailsInsteadOfWaitingForever) {
    Start();
    network->videoAvailable = true;
    network->showsThrow = true;
    Outcome video;
    ads.ShowRewardedVideo("Shop", video.Callback());
    // No event was emitted and no frame stepped: the answer comes from within the call that threw.
    EXPECT_EQ(video.calls, 1);
    EXPECT_EQ(video.state, RewardedVideoState::Failed);
    EXPECT_FALSE(ads.RewardedVideoPending());
}

// Runs the policy with a remote value that lets an interstitial stand in for a rewarded video. The
// value has to be in Config before Start, as the policy starts there. Each test begins with an
// interstitial ready and no video available.
class InterstitialAsVideoTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        UseRemoteValues(R"({"interstitial_as_rewarded_video": true})");
        Start();
        network->interstitialReady = true;
        network->events.interstitialReady.Emit();
    }
};

TEST_F(InterstitialAsVideoTest, ItCountsAsAWatchedVideoAndLeavesTheInterstitialCappingAlone) {
    Step(31.);
    Outcome video;
    ads.ShowRewardedVideo("revive", video.Callback());
    EXPECT_EQ(network->calls.back(), "ShowInterstitial ");  // no placement
    network->interstitialReady = false;
    network->events.interstitialShowSucceeded.Emit();
    network->events.interstitialClosed.Emit();
    EXPECT_EQ(video.calls, 1);
    // An interstitial has no reward event; having been shown and closed is enough to count as
    // watched.
    EXPECT_EQ(video.state, RewardedVideoState::Watched);
    EXPECT_EQ(network->Count("LoadInterstitial"), 2u);
    network->interstitialReady = true;
    network->events.interstitialReady.Emit();
    // 20.5 s is past the 20 s of quiet but well short of 60 s. Had the ad counted as an
    // interstitial, the longer capping would still refuse the next one.
    Step(20.5);  // the quiet period after a video, and still the first capping period's rule
    EXPECT_TRUE(ads.CanShowInterstitial());
    EXPECT_EQ(Logged(),
              (Strings{"ad_rw_clicked(revive)", "fs_as_rw_shown(revive)", "fs_as_rw_watched(revive)"}));
}

TEST_F(InterstitialAsVideoTest, WhenItFailsToShowTheVideoFails) {
    Outcome video;
    ads.ShowRewardedVideo("Shop", video.Callback());
    network->events.interstitialShowFailed.Emit("no activity");
    EXPECT_EQ(video.calls, 1);
    EXPECT_EQ(video.state, RewardedVideoState::Failed);
    const Strings logged = Logged();
    // Just this name is counted, so the click and any toast in the log do not matter.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "fs_as_rw_failed"), 1)
        << testing::PrintToString(logged);
}

TEST_F(AdsTest, BannersShowOnlyWhenEnabledAndPauseReachesTheNetwork) {
    Start();
    ads.ShowBanner();
    ads.LoadBanner();
    EXPECT_EQ(network->Count("LoadBanner"), 0u);  // banners are off by default
    // The pause is given to the engine, and the network must hear each change once.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(network->Count("Pause"), 1u);
    EXPECT_EQ(network->Count("Resume"), 1u);
}

}  // namespace
}  // namespace Orvo
