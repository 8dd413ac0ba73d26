// How the desktop stand-ins of the outside SDKs behave: chosen on the command line or by a test.
#pragma once

#include <optional>
#include <string_view>

namespace sdk {

// What the analytics SDK's dependency check answers.
enum class AnalyticsCheck { Available, Unavailable, Never };

struct SdkSettings {
    AnalyticsCheck analyticsCheck = AnalyticsCheck::Available;
    int sdkLevel = 33;  // the Android SDK level ("SDK_INT") the desktop device reports
};

// "available", "unavailable" or "never"; empty for anything else.
std::optional<AnalyticsCheck> AnalyticsCheckFromName(std::string_view name);

}  // namespace sdk
