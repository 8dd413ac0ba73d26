// The ad network of a desktop build, behaving as the real SDK does from the game's side: loads
// answer some time later, availability is asked, and events come one at a time from the frame
// update, never inside the call that caused them. Shown ads are drawn over everything (AdScreen):
// an interstitial closes with its close button once its countdown ends; a rewarded video earns
// its reward when its countdown ends (or, with "rewardAfterClose", after it is closed, as some
// networks report it) and can be skipped ("skipAdButton") before that, which closes it unrewarded. The
// settings (ads.json) say whether loads fill, how long they take, whether shows fail, how long ads run and
// whether the device is online. Every call and event is one line of the event log under the service
// "adnetwork"; the application key is never written.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "sdk/AdNetwork.h"
#include "sdk/EventLog.h"
#include "sdk/SdkSettings.h"

namespace sdk {

class AdScreen;

class DesktopAdNetwork : public AdNetwork {
public:
    // Seconds of the real-time clock before a rewarded video that did not fill is asked for again.
    static constexpr double kRewardedRetrySeconds = 30.0;

    // Both must outlive the network; the settings are read at each call.
    DesktopAdNetwork(const SdkSettings& settings, EventLog& log);

    std::string AdvertisingId() override;
    void SetUserId(const std::string& id) override;
    void Init(const std::string& appKey) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement = {}) override;

    bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
    void ShowRewardedVideo() override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

    void OnApplicationPause(bool paused) override;
    void Update() override;
    const char* AdOnScreen() const override;

    // What the close button does (only once the countdown is over) and the skip button of a
    // rewarded video does (at any time).
    void CloseAd();
    void SkipAd();

private:
    enum class Kind { Interstitial, RewardedVideo };
    struct Pending {
        double due;  // real-time clock
        uint64_t order;
        std::function<void()> deliver;
    };
    struct Showing {
        Kind kind;
        double shownAt;  // real-time clock
        float seconds;
        bool rewarded = false;
        engine::Weak<AdScreen> screen;
    };

    // Runs `deliver` from the frame update `seconds` from now, after what is already due.
    void Later(double seconds, std::function<void()> deliver);
    // An event: written to the log, then emitted by `emit`, when its turn comes.
    void Event(double seconds, std::string name, std::function<void()> emit,
               nlohmann::json parameters = nlohmann::json::object());
    void Write(const std::string& name, nlohmann::json parameters = nlohmann::json::object());
    void RewardEvent();
    void LoadRewardedVideo(double seconds);
    void Open(Kind kind);
    void Finish(bool early);

    const SdkSettings& settings;
    EventLog& log;
    bool initialized = false;
    bool interstitialLoading = false;
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    bool bannerLoaded = false;
    std::optional<Showing> showing;
    std::vector<Pending> pending;
    uint64_t nextOrder = 0;
    engine::Connection onClose;
    engine::Connection onSkip;
    engine::Connection onCard;
};

}  // namespace sdk
