// What play calls into that lives in other subsystems, handed by the gameplay scene's builder to
// the controller; the character, eggs and states reach it through the controller. Each is a small
// interface that tests replace with a double. The defaults reach the managers (Analytics, Ads,
// SoundManager, Utils, the scene manager), and show no coin counter until its subsystem installs
// its own. The profile, statistics and configuration are called directly.
//
//   GameplaySceneBuilder::Register(world, level, {.analytics = recorder});   // in a test
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SceneID.h"

namespace Orvo {

// The default forwards to Analytics.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name);
};

// The default sets the ad policy's gate.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void SetInterstitialAllowed(bool allowed);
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

// The default reaches Utils and the device.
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
};

}  // namespace Orvo
