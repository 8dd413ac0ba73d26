/*
 * Answers the dependency check from the settings through background_, and writes events to the log
 * only while collecting_ is on, a flag the continuation may set from the background.
 */
#include "sdk/AnalyticsSdk.h"

#include <exception>

#include "engine/Log.h"

namespace sdk {

// An empty continuation is dropped here, since calling one would throw. The status is settled
// before posting, so the task carries its own copy and does not read the settings.
void AnalyticsSdk::CheckAndFixDependenciesAsync(DependencyContinuation continuation) {
    if (settings_.analyticsCheck == AnalyticsCheck::Never || !continuation) return;
    const DependencyStatus status = settings_.analyticsCheck == AnalyticsCheck::Available
                                        ? DependencyStatus::Available
                                        : DependencyStatus::Unavailable;
    background_.Post(
        [continuation = std::move(continuation), status] {
            try {
                continuation(status);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("Analytics dependency check continuation failed: ") +
                                   e.what());
            }
        },
        settings_.analyticsCheckSeconds);
}

void AnalyticsSdk::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting_) return;
    nlohmann::json fields = nlohmann::json::object();
    // Parameters that share a name become one field, and the last value wins.
    for (const AnalyticsParameter& p : parameters) fields[p.name] = p.value;
    log_.Append("analytics", name, fields);
}

}  // namespace sdk
