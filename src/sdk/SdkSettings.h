// How the desktop stand-ins of the outside SDKs behave: chosen on the command line, in the data
// folder's ads.json (AdNetworkSettings.h) or by a test.
#pragma once

#include <optional>
#include <string_view>

namespace sdk {

// What the analytics SDK's dependency check answers.
enum class AnalyticsCheck { Available, Unavailable, Never };

// How one kind of ad behaves on this device. Times are seconds of the engine's real-time clock,
// which a headless run advances by a fixed step each frame.
struct AdUnitBehaviour {
    bool fill = true;         // a load finds an ad (when the device is online)
    float loadSeconds = 1.f;  // from a load request to its answer
    bool showFails = false;   // showing fails instead of putting the ad on screen
    float adSeconds = 5.f;    // the ad runs this long before it can be closed (a video's length)
};

struct SdkSettings {
    AnalyticsCheck analyticsCheck = AnalyticsCheck::Available;
    double analyticsCheckSeconds = 0.0;  // how long the dependency check takes to answer (real time)
    int sdkLevel = 33;                   // the Android SDK level ("SDK_INT") the desktop device reports
    bool online = true;                  // the device's network reachability; offline, no ad loads
    bool rewardAfterClose = false;       // a watched video's reward comes only after its close event
    AdUnitBehaviour interstitial{};
    AdUnitBehaviour rewarded{.adSeconds = 10.f};
    AdUnitBehaviour banner{};  // only fill and loadSeconds apply
};

// "available", "unavailable" or "never"; empty for anything else.
std::optional<AnalyticsCheck> AnalyticsCheckFromName(std::string_view name);

}  // namespace sdk
