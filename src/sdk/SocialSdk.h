// Stand-in for the social SDK: an initialisation that completes in the background and app events
// written to the event log (service "social").
#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>

#include "sdk/Background.h"
#include "sdk/EventLog.h"

namespace sdk {

using AppEventParameters = std::map<std::string, std::string>;

class SocialSdk {
public:
    // `log` must outlive the SDK.
    explicit SocialSdk(EventLog& log) : log_(log) {}
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    // Starts the initialisation; IsInitialized turns true a little later. Later calls do nothing.
    void Init();
    // Safe from any thread.
    bool IsInitialized() const { return initialized_; }

    // Main thread only. Before initialisation the event is dropped with a warning.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const std::optional<AppEventParameters>& parameters = std::nullopt);

private:
    EventLog& log_;
    std::atomic<bool> initialized_ = false;
    bool initStarted_ = false;
    Background background_;  // last, so it ends before the rest goes
};

}  // namespace sdk
