// The ad policy between the game and the ad network: when an interstitial may show (time capping,
// a games counter, a quiet period after a rewarded video, and the flag the play state clears),
// keeping one loaded with bounded retries, rewarded videos with their outcome and the optional
// interstitial standing in for them, banners, and an analytics event for every step. Every
// callback comes back exactly once, also when nothing could be shown, so a screen never waits
// forever. Times are the engine's real-time clock.
//
//   Ads::Instance()->ShowRewardedVideo("revive", [this](RewardedVideoState s) { ... });
//   Ads::Instance()->ShowInterstitial([] {});
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/Signal.h"

namespace sdk {
class AdNetwork;
}

namespace Orvo {

enum class RewardedVideoState : int32_t { Closed = 0, NotReady = 1, Failed = 2, Watched = 3 };
enum class InterstitialState : int32_t { NotReady = 0, LoadFailed = 1, Available = 2 };

class Ads : public Singleton<Ads> {
public:
    enum class State : int32_t { NotInitialized = 0, Initializing = 1, Initialized = 2 };

    static constexpr const char* kNoInternet = "No internet connection. Try again";
    static constexpr const char* kNoVideo = "No video available at the moment. Try again later";
    static constexpr const char* kVideoFailed = "Video failed to show. Please retry";

    // Seconds of real time a rewarded video closed unrewarded waits for a reward reported late.
    static constexpr double kLateRewardSeconds = 1.0;

    float interstitialLoadDelayTime = 3.f;  // seconds of game time before the first load
    int maxInterstitialAttempts = 3;        // loads per request
    bool InterstitialAllowed = true;        // the play state clears it while a level is played

    // Starts the ad network once the configuration is known; later calls do nothing.
    void Init();
    // The capping decision.
    bool CanShowInterstitial() const;
    // Shows an interstitial if the capping rules allow; true if a show was started. `onFinished`
    // is called once the interstitial has started showing or failed to, or at once when none is
    // shown.
    bool ShowInterstitial(std::function<void()> onFinished);
    // Shows a rewarded video for `place` ("double_coins", "revive", "Shop") and reports once how
    // it went.
    void ShowRewardedVideo(const std::string& place, std::function<void(RewardedVideoState)> callback);
    bool RewardedVideoReady() const;
    bool InterstitialValid() const;

    bool BannerValid() const { return state == State::Initialized; }
    bool CanShowBanner() const;
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    State GetState() const { return state; }
    InterstitialState GetInterstitialState() const { return interstitialState; }
    bool RewardedVideoPending() const { return bool(rewardedVideoCallback); }

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static sdk::AdNetwork* Network();
    static double Now();
    void Subscribe(sdk::AdNetwork& network);
    void ShowReadyInterstitial(std::function<void()> onFinished);
    void LoadInterstitial(bool showImediately);
    void RetryInterstitial();
    void RequestLoad();
    void FinishInterstitialRequest();
    void RewardedVideoWatched();
    void RewardedVideoClosed();
    // Answers the pending rewarded video with how it ended.
    void FinishRewardedVideo();
    void RewardedVideoFailed();
    void AvailabilityToast();
    void LogPlaced(const char* name) const;

    void OnInterstitialReady();
    void OnInterstitialLoadFailed();
    void OnInterstitialShowSucceeded();
    void OnInterstitialShowFailed();
    void OnInterstitialClosed();
    void OnRewardedVideoOpened();
    void OnRewardedVideoShowFailed();

    int nInterstitialAttempts = 0;
    bool interstitialShown = false;
    bool showingInterstitial = false;
    bool requestingInterstitial = false;
    bool interstitialAsRewardedVideo = false;
    double lastInterstitialShowTime = 0.0;
    double lastRewardedVideoShowTime = 0.0;
    int32_t nPlaysUntilLastAd = 0;
    InterstitialState interstitialState = InterstitialState::NotReady;
    State state = State::NotInitialized;
    std::function<void(RewardedVideoState)> rewardedVideoCallback;
    RewardedVideoState rewardedVideoState = RewardedVideoState::Closed;
    std::string rewardedVideoTriggerPlace;
    std::function<void()> onIntersitialRequestProcessed;
    bool isBannerReady = false;

    double firstLoadAt = -1.0;      // game time of the delayed first load; negative when none waits
    double lateRewardUntil = -1.0;  // real time; negative unless a closed video waits for its reward
    std::vector<engine::Connection> subscriptions;
};

}  // namespace Orvo
