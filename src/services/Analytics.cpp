/*
 * Sends each logged event to two services, the analytics SDK and the social SDK, and holds it back
 * for a service that is not ready. LogEvent builds both forms of the event and Forward sends or
 * queues each on its own, so one service being late does not delay the other. Update empties a
 * queue once its service is ready.
 */
#include "services/Analytics.h"

#include <exception>

#include "core/GameManager.h"
#include "engine/Log.h"
#include "sdk/Sdks.h"

namespace Orvo {

namespace {
constexpr float kQueuedValue = 1.f;
}

bool Analytics::AnalyticsReady() {
    return GameManager::AnalyticsOK() && sdk::Sdks::Current();
}

bool Analytics::SocialReady() {
    sdk::Sdks* sdks = sdk::Sdks::Current();
    return sdks && sdks->Social().IsInitialized();
}

// Call only when AnalyticsReady holds, as the SDKs are used unchecked. A standard exception ends
// here in the log, so it does not reach the game code that logged the event.
void Analytics::SendToAnalytics(const AnalyticsSdkEvent& event) {
    try {
        sdk::AnalyticsSdk& analytics = sdk::Sdks::Current()->Analytics();
        if (event.parameters) {
            analytics.LogEvent(event.name, *event.parameters);
        } else {
            analytics.LogEvent(event.name);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Analytics SDK] ") + e.what());
    }
}

void Analytics::SendToSocial(const SocialSdkEvent& event, std::optional<float> valueToSum) {
    sdk::Sdks::Current()->Social().LogAppEvent(event.name, valueToSum, event.parameters);
}

// The first drop of a run is logged; the count tells the rest.
template <typename Event>
void Analytics::Enqueue(std::deque<Event>& queue, Event event, size_t& dropped, const char* service) {
    // Dropping before adding keeps the queue from growing past kMaxQueued, in favour of the newest
    // events.
    if (queue.size() >= kMaxQueued) {
        queue.pop_front();
        if (dropped++ == 0) {
            engine::Log::Warning(engine::Format(
                "The {0} SDK is not answering; its oldest queued events are dropped", service));
        }
    }
    queue.push_back(std::move(event));
}

void Analytics::LogEvent(const std::string& name) {
    Forward({name, std::nullopt}, {name, std::nullopt}, std::nullopt);
}

void Analytics::LogEvent(const std::string& name, const std::string& paramName,
                         const std::string& paramValue) {
    Forward({name, std::vector<sdk::AnalyticsParameter>{{paramName, paramValue}}},
            {name, std::map<std::string, std::string>{{paramName, paramValue}}}, kQueuedValue);
}

// An event goes out at once only when none of the same service waits before it, so each service
// receives the events in the order they were logged.
void Analytics::Forward(AnalyticsSdkEvent analyticsEvent, SocialSdkEvent socialEvent,
                        std::optional<float> directValue) {
    if (AnalyticsReady() && analyticsSdkEvents.empty()) {
        SendToAnalytics(analyticsEvent);
    } else {
        Enqueue(analyticsSdkEvents, std::move(analyticsEvent), analyticsDropped, "analytics");
    }
    // directValue counts only for an event sent at once; one that waits goes out from Update with
    // kQueuedValue.
    if (SocialReady() && socialSdkEvents.empty()) {
        SendToSocial(socialEvent, directValue);
    } else {
        Enqueue(socialSdkEvents, std::move(socialEvent), socialDropped, "social");
    }
}

void Analytics::Update() {
    if (AnalyticsReady()) {
        while (!analyticsSdkEvents.empty()) {
            // Taken off the queue before it is sent, so an event whose send fails is not tried
            // again and cannot hold up the rest.
            const AnalyticsSdkEvent event = std::move(analyticsSdkEvents.front());
            analyticsSdkEvents.pop_front();
            SendToAnalytics(event);
        }
    }
    if (SocialReady()) {
        while (!socialSdkEvents.empty()) {
            const SocialSdkEvent event = std::move(socialSdkEvents.front());
            socialSdkEvents.pop_front();
            SendToSocial(event, kQueuedValue);
        }
    }
}

}  // namespace Orvo
