/*
 * Turns the name of a dependency-check answer into its enum value by exact, case-sensitive
 * comparison.
 */
#include "sdk/SdkSettings.h"

namespace sdk {

std::optional<AnalyticsCheck> AnalyticsCheckFromName(std::string_view name) {
    if (name == "available") return AnalyticsCheck::Available;
    if (name == "unavailable") return AnalyticsCheck::Unavailable;
    if (name == "never") return AnalyticsCheck::Never;
    return std::nullopt;
}

}  // namespace sdk
