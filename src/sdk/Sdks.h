// The outside SDKs of the running game: analytics, social, the ad network, the Java bridge and the
// toasts it shows. Made on first use, on an object that survives scene changes, and gone with the
// engine; their worker threads are joined then, so none outlives it. The ad network's settings
// come from ads.json in the data folder; settings apply from the next call that reads them.
//
//   if (sdk::Sdks* sdks = sdk::Sdks::Current()) sdks->Social().Init();
#pragma once

#include <memory>

#include "engine/Component.h"
#include "sdk/AdNetwork.h"
#include "sdk/AnalyticsSdk.h"
#include "sdk/EventLog.h"
#include "sdk/JavaBridge.h"
#include "sdk/SdkSettings.h"
#include "sdk/SocialSdk.h"
#include "sdk/Toasts.h"

namespace sdk {

class Sdks : public engine::Component {
public:
    // Events go to "analytics.log" in the current engine's data folder.
    Sdks();
    ~Sdks() override;

    // The current engine's SDKs; null once they are gone (the engine is closing). Main thread only.
    static Sdks* Current();

    SdkSettings settings;

    AnalyticsSdk& Analytics() { return analytics_; }
    SocialSdk& Social() { return social_; }
    JavaBridge& Java() { return *java_; }
    // An Android build, or a test, puts its own bridge in place.
    void SetJavaBridge(std::unique_ptr<JavaBridge> bridge) { java_ = std::move(bridge); }
    AdNetwork& Ads() { return *ads_; }
    // An Android build, or a test, puts its own ad network in place.
    void SetAdNetwork(std::unique_ptr<AdNetwork> network) { ads_ = std::move(network); }
    Toasts& ToastMessages() { return toasts_; }
    // The device's network reachability.
    bool InternetReachable() const { return settings.online; }
    const EventLog& Events() const { return eventLog_; }

    // Delivers the ad network's events and moves the toasts on.
    void Update() override;
    void OnDestroy() override;

private:
    EventLog eventLog_;
    AnalyticsSdk analytics_;
    SocialSdk social_;
    Toasts toasts_;
    std::unique_ptr<JavaBridge> java_;
    std::unique_ptr<AdNetwork> ads_;
};

}  // namespace sdk
