#include "data/Config.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "core/CoreHooks.h"
#include "engine/Log.h"
#include "sdk/RemoteConfig.h"

namespace Orvo {

namespace {

// Narrowing a double beyond the float range is undefined; such a value saturates.
float NarrowToFloat(double value) {
    constexpr double high = std::numeric_limits<float>::max();
    return value > high ? float(high) : value < -high ? float(-high) : float(value);
}

// Likewise a whole number beyond 32 bits saturates; keeping its low bits would make 2^32 + 1 games 1.
int32_t NarrowToInt(int64_t value) {
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

struct AdAppKeySetting {
    std::string key = Config::kDefaultAdAppKey;
};

}  // namespace

void Config::UseAdAppKey(std::string key) {
    engine::Engine::Current().state.Get<AdAppKeySetting>().key = std::move(key);
}

Config::Config() : adAppKey(engine::Engine::Current().state.Get<AdAppKeySetting>().key) {}
Config::~Config() = default;

Config::MovementTunables& Config::Movement() {
    return engine::Engine::Current().state.Get<MovementTunables>();
}

void Config::Init() {
    // 1. Only the first call starts the service.
    State expected = State::None;
    if (!state.compare_exchange_strong(expected, State::Initializing)) return;
    // 2. The compiled-in values are the service's defaults.
    const nlohmann::ordered_json defaults = {
        {"ironsource_id", adAppKey},
        {"interstitial_capping_time", interstitialCappingTime},
        {"interstitial_reward_capping_time", interstitialRewardedVideoCappingTime},
        {"first_interstitial_capping_time", firstInterstitialCappingTime},
        {"interstitial_as_rewarded_video", interstitialAsRewadedVideo},
        {"games_for_interstitial", gamesForInterstitial},
        {"games_for_rating", gamesForRating},
        {"hint_cost", hintCost},
    };
    // 3. Completions run on the service's thread: they only record the state and ask for a copy.
    try {
        remote = std::make_unique<sdk::RemoteConfig>(
            sdk::RemoteConfig::ChosenFile(engine::Engine::Current().DataFolder()));
        sdk::RemoteConfig* service = remote.get();
        service->SetDefaultsAsync(nlohmann::json(defaults), [this, service](bool) {
            state.store(State::Initialized);
            frameUpdateOn.store(true);
            service->FetchAndActivateAsync([this](bool) {
                state.store(State::Fetched);
                frameUpdateOn.store(true);
            });
        });
    } catch (const std::exception& e) {
        // The compiled-in values stay in force.
        engine::Log::Error(engine::Format("Remote configuration could not start: {0}", e.what()));
    }
}

void Config::Update() {
    if (!frameUpdateOn.load()) return;
    const State now = state.load();
    if (now == State::Initialized || now == State::Fetched) LoadConfigs();
}

void Config::LoadConfigs() {
    // 1. An exchange, not a store: a completion that switched the update on after this frame's test
    // either is seen here (with the values it activated) or leaves the switch on for the next frame.
    frameUpdateOn.exchange(false);
    // 2. Copy the service's values over the compiled-in ones.
    try {
        adAppKey = remote->GetValue("ironsource_id").StringValue();
        interstitialCappingTime = NarrowToFloat(remote->GetValue("interstitial_capping_time").DoubleValue());
        interstitialRewardedVideoCappingTime =
            NarrowToFloat(remote->GetValue("interstitial_reward_capping_time").DoubleValue());
        firstInterstitialCappingTime =
            NarrowToFloat(remote->GetValue("first_interstitial_capping_time").DoubleValue());
        interstitialAsRewadedVideo = remote->GetValue("interstitial_as_rewarded_video").BooleanValue();
        gamesForInterstitial = NarrowToInt(remote->GetValue("games_for_interstitial").LongValue());
        gamesForRating = NarrowToInt(remote->GetValue("games_for_rating").LongValue());
        // A cost below nothing would pay the player for each hint.
        hintCost = std::max(0, NarrowToInt(remote->GetValue("hint_cost").LongValue()));
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("Remote configuration could not be read: {0}", e.what()));
    }
    // 3. The ad policy starts again with the copied values.
    if (const auto& startAdPolicy = CoreHooks::Current().startAdPolicy) startAdPolicy();
}

}  // namespace Orvo
