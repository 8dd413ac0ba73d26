// Forwards the game's named events to the analytics SDK and the social SDK's app events. Either may
// not be ready yet at start-up; events for a service that is not ready wait in order and go out from
// the frame update as soon as it is. No event is dropped for lack of readiness.
//
//   Analytics::Instance()->LogEvent("level_3_start");
//   Analytics::Instance()->LogEvent("ad_rw_request", "place", "revive");
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "sdk/AnalyticsSdk.h"

namespace Orvo {

class Analytics : public Singleton<Analytics> {
public:
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& paramName, const std::string& paramValue);

    void Update() override;

    size_t QueuedForAnalytics() const { return analyticsSdkEvents.size(); }
    size_t QueuedForSocial() const { return socialSdkEvents.size(); }

private:
    struct AnalyticsSdkEvent {
        std::string name;
        std::optional<std::vector<sdk::AnalyticsParameter>> parameters;
    };
    struct SocialSdkEvent {
        std::string name;
        std::optional<std::map<std::string, std::string>> parameters;
    };

    static bool AnalyticsReady();
    static bool SocialReady();
    static void SendToAnalytics(const AnalyticsSdkEvent& event);
    static void SendToSocial(const SocialSdkEvent& event, std::optional<float> valueToSum);

    std::deque<AnalyticsSdkEvent> analyticsSdkEvents;
    std::deque<SocialSdkEvent> socialSdkEvents;
};

}  // namespace Orvo
