// The ad SDK as the game reaches it: interstitials, rewarded videos and a banner. Loads and shows
// answer later through `events`, delivered on the main thread one at a time and never inside the
// call that caused them. The desktop build has DesktopAdNetwork; tests put a scripted one in place.
//
//   Connection c = network.events.interstitialReady.Connect([this] { ... });
//   network.LoadInterstitial();
#pragma once

#include <string>

#include "engine/Signal.h"

namespace sdk {

class AdNetwork {
public:
    struct Events {
        // Failures carry the network's reason, for the log.
        engine::Signal<const std::string&> rewardedVideoShowFailed;
        engine::Signal<> rewardedVideoOpened;
        engine::Signal<> rewardedVideoClosed;
        engine::Signal<> rewardedVideoStarted;
        engine::Signal<> rewardedVideoEnded;
        engine::Signal<> rewardedVideoRewarded;
        engine::Signal<> rewardedVideoClicked;
        engine::Signal<bool> rewardedVideoAvailabilityChanged;

        engine::Signal<> interstitialReady;
        engine::Signal<const std::string&> interstitialLoadFailed;
        engine::Signal<> interstitialOpened;
        engine::Signal<> interstitialClosed;
        engine::Signal<> interstitialShowSucceeded;
        engine::Signal<const std::string&> interstitialShowFailed;
        engine::Signal<> interstitialClicked;

        engine::Signal<> bannerLoaded;
        engine::Signal<const std::string&> bannerLoadFailed;
        engine::Signal<> bannerClicked;
    };

    virtual ~AdNetwork() = default;

    Events events;

    // The device's advertising id.
    virtual std::string AdvertisingId() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Starts the network with the application key (a secret: never logged). Rewarded videos then
    // load by themselves and announce their availability.
    virtual void Init(const std::string& appKey) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // Shows the loaded interstitial, under a placement name if one is given.
    virtual void ShowInterstitial(const std::string& placement = {}) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    // A banner of the network's adaptive size at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    // The application went to the background (true) or came back.
    virtual void OnApplicationPause(bool paused) = 0;

    // Delivers the events that are due; the SDKs' frame update calls it.
    virtual void Update() {}
    // The kind of ad the network draws over the game now ("Interstitial", "RewardedVideo"), or
    // null; for state dumps.
    virtual const char* AdOnScreen() const { return nullptr; }
};

}  // namespace sdk
