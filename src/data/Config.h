// Every tunable number of the game with its compiled-in default. After Init, the seven ad and
// rating values and the hint's cost are copied from the remote configuration on the main thread: once when
// the defaults are registered and once more after the fetch (a single copy if the fetch is done first). The
// three movement values are shared by all code and adjustable on the tuning panel.
//
//   Config::UseAdAppKey(settings.adAppKey);
//   Config::Instance()->Init();   // each copy then starts the ad policy (CoreHooks::startAdPolicy)
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace sdk {
class RemoteConfig;
}

namespace Orvo {

class Config : public Singleton<Config> {
public:
    enum class State { None = 0, Initializing = 1, Initialized = 2, Fetched = 3 };

    static constexpr int32_t kDefaultGamesForBonus = 5;
    static constexpr const char* kDefaultAdAppKey = "4f1ac07b";

    // The ad network's application key for the Configs made from now on in this engine (start-up
    // reads it from the install's settings); a secret, never logged.
    static void UseAdAppKey(std::string key);

    Config();
    ~Config() override;  // joins the remote service's thread

    // Starts the remote flow; does nothing unless the state is still None.
    void Init();
    // Copies the remote values once a completion asked for it.
    void Update() override;

    // --- remote values
    const std::string& AdAppKey() const { return adAppKey; }
    float InterstitialCappingTime() const { return interstitialCappingTime; }  // seconds
    float InterstitialRewardedVideoCappingTime() const {
        return interstitialRewardedVideoCappingTime;
    }                                                                                    // seconds
    float FirstInterstitialCappingTime() const { return firstInterstitialCappingTime; }  // seconds
    bool InterstitialAsRewadedVideo() const { return interstitialAsRewadedVideo; }
    int32_t GamesForInterstitial() const { return gamesForInterstitial; }
    int32_t GamesForRating() const { return gamesForRating; }
    int32_t HintCost() const { return hintCost; }  // coins; never below 0

    // --- compiled-in values
    float DragThreshold() const { return dragThreshold; }  // inches (times the screen's dots per inch)
    void SetDragThreshold(float v) { dragThreshold = v; }
    int32_t MinSwipeDuration() const { return minSwipeDuration; }  // milliseconds
    void SetMinSwipeDuration(int32_t v) { minSwipeDuration = v; }
    int32_t AdReward() const { return adReward; }  // coins
    bool BannerEnabled() const { return bannerEnabled; }
    int32_t ContinueCountDownTime() const { return continueCountDownTime; }  // seconds
    int32_t GamesForBonus() const { return gamesForBonus; }
    State GetState() const { return state.load(); }

    // --- movement tunables of the running engine, from the compiled-in values at its start
    static float AnimalsSpeed() { return Movement().animalsSpeed; }  // scene units per second
    static void SetAnimalsSpeed(float v) { Movement().animalsSpeed = v; }
    static float ComboThreshold() { return Movement().comboThreshold; }
    static void SetComboThreshold(float v) { Movement().comboThreshold = v; }
    static float AnimalDistance() { return Movement().animalDistance; }  // scene units between tail animals
    static void SetAnimalDistance(float v) { Movement().animalDistance = v; }

private:
    void LoadConfigs();

    std::string adAppKey;
    float interstitialCappingTime = 60.f;               // seconds
    float interstitialRewardedVideoCappingTime = 20.f;  // seconds
    float firstInterstitialCappingTime = 30.f;          // seconds
    bool interstitialAsRewadedVideo = false;
    int32_t gamesForInterstitial = 10;
    int32_t gamesForRating = 20;
    int32_t hintCost = 30;  // coins

    float dragThreshold = 0.2f;
    int32_t minSwipeDuration = 60;  // milliseconds
    int32_t adReward = 100;
    bool bannerEnabled = false;
    int32_t continueCountDownTime = 5;  // seconds
    int32_t gamesForBonus = kDefaultGamesForBonus;
    // Written by the service's completions on its own thread, read by the frame update.
    std::atomic<State> state = State::None;
    std::atomic<bool> frameUpdateOn = true;

    struct MovementTunables {
        float animalsSpeed = 5.f;  // scene units per second
        float comboThreshold = 0.05f;
        float animalDistance = 0.6f;  // scene units between tail animals
    };
    static MovementTunables& Movement();

    std::unique_ptr<sdk::RemoteConfig> remote;  // last: joins its thread before the members above go
};

}  // namespace Orvo
