#include "services/Analytics.h"

#include <exception>

#include "core/GameManager.h"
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

void Analytics::LogEvent(const std::string& name) {
    const AnalyticsSdkEvent analyticsEvent{name, std::nullopt};
    if (AnalyticsReady()) {
        SendToAnalytics(analyticsEvent);
    } else {
        analyticsSdkEvents.push_back(analyticsEvent);
    }
    const SocialSdkEvent socialEvent{name, std::nullopt};
    if (SocialReady()) {
        SendToSocial(socialEvent, std::nullopt);
    } else {
        socialSdkEvents.push_back(socialEvent);
    }
}

void Analytics::LogEvent(const std::string& name, const std::string& paramName,
                         const std::string& paramValue) {
    const AnalyticsSdkEvent analyticsEvent{name,
                                           std::vector<sdk::AnalyticsParameter>{{paramName, paramValue}}};
    if (AnalyticsReady()) {
        SendToAnalytics(analyticsEvent);
    } else {
        analyticsSdkEvents.push_back(analyticsEvent);
    }
    const SocialSdkEvent socialEvent{name, std::map<std::string, std::string>{{paramName, paramValue}}};
    if (SocialReady()) {
        SendToSocial(socialEvent, kQueuedValue);
    } else {
        socialSdkEvents.push_back(socialEvent);
    }
}

void Analytics::Update() {
    if (AnalyticsReady()) {
        while (!analyticsSdkEvents.empty()) {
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
