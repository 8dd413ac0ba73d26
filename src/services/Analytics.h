// Forwards the game's named events to the analytics SDK and the social SDK's app events. Either may
// not be ready yet at start-up; events for a service that is not ready wait in order and go out from
// the frame update as soon as it is, and a new event waits behind them. A service that never answers would
// let its queue grow for the whole run, so each keeps the newest kMaxQueued events, dropping the oldest and
// counting them.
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

    static constexpr size_t kMaxQueued = 1000;  // per service; a few hundred levels of play

    size_t QueuedForAnalytics() const { return analyticsSdkEvents.size(); }
    size_t QueuedForSocial() const { return socialSdkEvents.size(); }
    size_t DroppedForAnalytics() const { return analyticsDropped; }
    size_t DroppedForSocial() const { return socialDropped; }

private:
    struct AnalyticsSdkEvent {
        std::string name;
        std::optional<std::vector<sdk::AnalyticsParameter>> parameters;
    };
    struct SocialSdkEvent {
        std::string name;
        std::optional<std::map<std::string, std::string>> parameters;
    };

    // Sends both events, or queues each behind those of its service still waiting; a direct social
    // event carries `directValue`.
    void Forward(AnalyticsSdkEvent analyticsEvent, SocialSdkEvent socialEvent,
                 std::optional<float> directValue);
    static bool AnalyticsReady();
    static bool SocialReady();
    static void SendToAnalytics(const AnalyticsSdkEvent& event);
    static void SendToSocial(const SocialSdkEvent& event, std::optional<float> valueToSum);

    template <typename Event>
    static void Enqueue(std::deque<Event>& queue, Event event, size_t& dropped, const char* service);

    std::deque<AnalyticsSdkEvent> analyticsSdkEvents;
    std::deque<SocialSdkEvent> socialSdkEvents;
    size_t analyticsDropped = 0;
    size_t socialDropped = 0;
};

}  // namespace Orvo
