// The ad policy between the game and the ad network: when an interstitial may show, rewarded
// videos with their outcome, banners. Every callback comes back, also when nothing could be shown,
// so a screen never waits forever. Until the ad network is connected, nothing is ready: rewarded
// videos answer NotReady and interstitials are not shown.
//
//   Ads::Instance()->ShowRewardedVideo("revive", [this](RewardedVideoState s) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace Orvo {

enum class RewardedVideoState : int32_t { Closed = 0, NotReady = 1, Failed = 2, Watched = 3 };
enum class InterstitialState : int32_t { NotReady = 0, LoadFailed = 1, Available = 2 };

class Ads : public Singleton<Ads> {
public:
    enum class State : int32_t { NotInitialized = 0, Initializing = 1, Initialized = 2 };

    bool InterstitialAllowed = true;  // the play state clears it while a level is played

    // Starts the ad network once the configuration is known; later calls do nothing.
    void Init();
    // Shows an interstitial if the capping rules allow; true if a show was started. `onFinished`
    // is called once the interstitial is over, or at once when none is shown.
    bool ShowInterstitial(std::function<void()> onFinished);
    // Shows a rewarded video for `place` ("double_coins", "revive", "Shop") and reports how it went.
    void ShowRewardedVideo(const std::string& place, std::function<void(RewardedVideoState)> callback);
    bool InterstitialValid() const;
    State GetState() const { return state; }

private:
    State state = State::NotInitialized;
};

}  // namespace Orvo
