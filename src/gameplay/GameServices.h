// The parts of the game that play calls into but that live elsewhere: profile, analytics, ads,
// screens, coin counter, sound, vibration and theme. Each is one small interface; the defaults
// reach the managers that exist (Analytics, SoundManager, Utils, the scene manager) and do nothing
// (or keep a plain in-memory value) for the rest, until their subsystem installs its own.
// Statistics, Preference and Config are called directly.
//
//   GameServices::Current().analytics->LogEvent("level_3_start");
//   GameServices::Current().sound = std::make_shared<RecordingSound>();   // in a test
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SceneID.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace Orvo {

// The player's level number, coins and chosen skin. The default reads and writes the profile.
class ProfileService {
public:
    virtual ~ProfileService() = default;
    virtual int32_t Level() const;  // 1 for the first level
    virtual void SetLevel(int32_t value);
    virtual int32_t CoinAmount() const;
    virtual void SetCoinAmount(int32_t value);
    // The object template of the selected skin, cloned as the leader.
    virtual std::string LeaderTemplate() const { return "Leader"; }
};

// The default forwards to Analytics.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name);
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void SetInterstitialAllowed(bool allowed) {}
};

// Screens over the level. The default goes through the scene manager, opening only screens whose
// scene asset is registered.
class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual void HideSplash();
    virtual void HideLoading();
    virtual void OpenScene(SceneID scene);
    virtual void OpenPopup(SceneID popup);
};

// The coin counter overlay: shows an amount without changing the profile.
class CoinCounterService {
public:
    virtual ~CoinCounterService() = default;
    virtual void ShowCoinAmount(int32_t amount) {}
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

// The level's theme: picked per level, it makes the tail animals and colours the ground.
// The default clones the "Animal" template on a green ground.
class ThemeService {
public:
    virtual ~ThemeService() = default;
    // Picks the theme for a level's stored theme number.
    virtual void Select(int32_t themeNumber) {}
    virtual std::string Name() const { return "Default"; }
    virtual engine::Color BackgroundColor() const { return {0.55f, 0.78f, 0.52f, 1.f}; }
    // A random tail animal under `parent`; null when none can be made.
    virtual engine::SceneObject* CreateAnimal(engine::SceneObject& parent);
    // Gives a direction arrow (0 left, 1 right, 2 up, 3 down) the theme's arrow material.
    virtual void DressArrow(engine::SceneObject& arrow, int index) {}
};

struct GameServices {
    std::shared_ptr<ProfileService> profile = std::make_shared<ProfileService>();
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<AnalyticsService>();
    std::shared_ptr<AdsService> ads = std::make_shared<AdsService>();
    std::shared_ptr<ScreenService> screens = std::make_shared<ScreenService>();
    std::shared_ptr<CoinCounterService> coinCounter = std::make_shared<CoinCounterService>();
    std::shared_ptr<SoundService> sound = std::make_shared<SoundService>();
    std::shared_ptr<VibrationService> vibration = std::make_shared<VibrationService>();
    std::shared_ptr<ThemeService> theme = std::make_shared<ThemeService>();

    // The services of the running engine; every new engine starts with the defaults.
    static GameServices& Current();
};

}  // namespace Orvo
