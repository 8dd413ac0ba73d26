/*
 * Writes app events to the shared event log once initialisation has finished on the background
 * worker.
 */
#include "sdk/SocialSdk.h"

#include "engine/Log.h"

namespace sdk {

void SocialSdk::Init() {
    // Repeated calls do nothing, even while the first is still under way.
    if (initStarted_) return;
    initStarted_ = true;
    background_.Post([this] { initialized_ = true; });
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const std::optional<AppEventParameters>& parameters) {
    // Init only posts its work, so an event logged right after it can still be dropped; nothing is
    // queued for later.
    if (!initialized_) {
        engine::Log::Warning("Social SDK not initialised; app event " + name + " dropped");
        return;
    }
    nlohmann::json fields = nlohmann::json::object();
    if (parameters) {
        for (const auto& [key, value] : *parameters) fields[key] = value;
    }
    log_.Append("social", name, fields, valueToSum);
}

}  // namespace sdk
