// Every tunable number of the game with its compiled-in default. The seven ad and rating values
// can later be replaced by remote configuration; the three movement values are shared by all code
// and adjustable on the tuning panel.
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace Orvo {

class Config : public Singleton<Config> {
public:
    enum class State { None = 0, Initializing = 1, Initialized = 2, Fetched = 3 };

    static constexpr int32_t kDefaultGamesForBonus = 5;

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

    // --- compiled-in values
    float DragThreshold() const { return dragThreshold; }  // inches (times the screen's dots per inch)
    void SetDragThreshold(float v) { dragThreshold = v; }
    int32_t MinSwipeDuration() const { return minSwipeDuration; }  // milliseconds
    void SetMinSwipeDuration(int32_t v) { minSwipeDuration = v; }
    int32_t AdReward() const { return adReward; }  // coins
    bool BannerEnabled() const { return bannerEnabled; }
    int32_t ContinueCountDownTime() const { return continueCountDownTime; }  // seconds
    int32_t GamesForBonus() const { return gamesForBonus; }
    State GetState() const { return state; }

    // --- class-wide movement tunables
    static float AnimalsSpeed() { return animalsSpeed; }  // scene units per second
    static void SetAnimalsSpeed(float v) { animalsSpeed = v; }
    static float ComboThreshold() { return comboThreshold; }
    static void SetComboThreshold(float v) { comboThreshold = v; }
    static float AnimalDistance() { return animalDistance; }  // scene units between tail animals
    static void SetAnimalDistance(float v) { animalDistance = v; }
    // Back to the compiled-in values (a new run of the game in tests).
    static void ResetTunables();

private:
    std::string adAppKey = "4f1ac07b";
    float interstitialCappingTime = 60.f;
    float interstitialRewardedVideoCappingTime = 20.f;
    float firstInterstitialCappingTime = 30.f;
    bool interstitialAsRewadedVideo = false;
    int32_t gamesForInterstitial = 10;
    int32_t gamesForRating = 20;

    float dragThreshold = 0.2f;
    int32_t minSwipeDuration = 60;
    int32_t adReward = 100;
    bool bannerEnabled = false;
    int32_t continueCountDownTime = 5;
    int32_t gamesForBonus = kDefaultGamesForBonus;
    State state = State::None;

    static inline float animalsSpeed = 5.f;
    static inline float comboThreshold = 0.05f;
    static inline float animalDistance = 0.6f;
};

}  // namespace Orvo
