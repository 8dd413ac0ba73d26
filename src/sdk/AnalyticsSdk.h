// Stand-in for the analytics SDK: a dependency check that answers in the background (sdk/Background.h),
// as the real one does, and an event sink that writes to the event log while collection is on.
//
//   AnalyticsSdk& analytics = sdks.Analytics();
//   analytics.CheckAndFixDependenciesAsync([&analytics](DependencyStatus status) {
//       if (status == DependencyStatus::Available) analytics.SetAnalyticsCollectionEnabled(true);
//   });
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "sdk/Background.h"
#include "sdk/EventLog.h"
#include "sdk/SdkSettings.h"

namespace sdk {

enum class DependencyStatus { Available, Unavailable };

struct AnalyticsParameter {
    std::string name;
    std::string value;
};

class AnalyticsSdk {
public:
    using DependencyContinuation = std::function<void(DependencyStatus)>;

    // Both must outlive the SDK.
    AnalyticsSdk(const SdkSettings& settings, EventLog& log) : settings_(settings), log_(log) {}
    // Waits for a check still under way.
    ~AnalyticsSdk() = default;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    // Checks, and fixes where it can, what the SDK depends on. `continuation` runs once in the
    // background with the answer (never, if the settings say the check never answers), so it may
    // only touch thread-safe state: an atomic flag, SetAnalyticsCollectionEnabled.
    void CheckAndFixDependenciesAsync(DependencyContinuation continuation);

    // Safe from any thread. Events logged while collection is off are dropped.
    void SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool AnalyticsCollectionEnabled() const { return collecting_; }

    void SetUserId(std::string id) { userId_ = std::move(id); }
    const std::string& UserId() const { return userId_; }

    // Main thread only.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

private:
    const SdkSettings& settings_;
    EventLog& log_;
    std::atomic<bool> collecting_ = false;
    std::string userId_;
    Background background_;  // last, so a check under way ends before the rest goes
};

}  // namespace sdk
