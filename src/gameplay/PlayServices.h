// What play calls into that lives in other subsystems. The run keeps one set, which the screens
// around play use for their ads and which the gameplay scene's builder hands to every controller
// unless it is given another; the character, eggs and states reach it through the controller.
// Each is a small interface that tests replace with a double. The defaults reach the managers
// (Analytics, Ads, SoundManager, Utils, the scene manager); they show no coin counter and search
// for no par until the layers above install their own. The profile, statistics and configuration
// are called directly.
//
//   GameplaySceneBuilder::Register(world, level, {.analytics = recorder});   // in a test
//   PlayServices::Current().ads = std::make_shared<AlwaysWatched>();         // before the scenes load
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SceneID.h"
#include "gameplay/LevelAdvisor.h"
#include "level/LevelData.h"
#include "services/Ads.h"

namespace Orvo {

// The default forwards to Analytics.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name);
};

// The default reaches the ad policy: without one, no video is ready and an interstitial is over at once.
class AdsService {
public:
    using VideoCallback = std::function<void(RewardedVideoState)>;
    virtual ~AdsService() = default;
    // Starts the ad policy, once configuration has copied the remote values.
    virtual void Init();
    virtual void SetInterstitialAllowed(bool allowed);
    virtual void ShowRewardedVideo(const std::string& place, VideoCallback callback);
    virtual void ShowInterstitial(std::function<void()> onFinished);
};

// Screens over the level and the coin counter overlay. The default goes through the scene manager,
// opening only screens whose scene asset is registered, and shows no coin counter or message.
class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual void HideSplash();
    virtual void HideLoading();
    virtual void OpenScene(SceneID scene);
    virtual void OpenPopup(SceneID popup);
    // Shows an amount on the coin counter without changing the profile.
    virtual void ShowCoinAmount(int32_t amount) {}
    // Tells the player something went wrong, in a few words; the default only logs it.
    virtual void ShowMessage(const std::string& text);
    // Loads the gameplay scene afresh: the level that Profile.Level now names.
    virtual void ReloadGameplay();
};

// The default plays through SoundManager.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void PlaySFX(const std::string& clip);
};

// A search beside play for the level's par and hints. The default has none: no par, no hints.
class AdviceService {
public:
    virtual ~AdviceService() = default;
    virtual std::unique_ptr<LevelAdvisor> Advise(const LevelData& level);
};

// The default reaches Utils and the device, and does nothing while the player has vibration off.
class VibrationService {
public:
    virtual ~VibrationService() = default;
    virtual void VibrateMedium();
    virtual void Vibrate();  // the device's default vibration
};

struct PlayServices {
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    std::shared_ptr<AdsService> ads = std::make_shared<AdsService>();
    std::shared_ptr<ScreenService> screens = std::make_shared<ScreenService>();
    std::shared_ptr<SoundService> sound = std::make_shared<SoundService>();
    std::shared_ptr<VibrationService> vibration = std::make_shared<VibrationService>();
    std::shared_ptr<AdviceService> advice = std::make_shared<AdviceService>();

    // The run's set (the defaults until replaced).
    static PlayServices& Current();
};

}  // namespace Orvo
