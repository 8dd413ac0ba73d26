/*
 * Answers the dependency check from a worker thread after a set delay and passes events to the
 * event log while collection is on. The two meet in the atomic collecting_ flag, which a
 * continuation may switch on from the worker while the main thread logs.
 */
#include "sdk/AnalyticsSdk.h"

#include <chrono>
#include <exception>

#include "engine/Log.h"

namespace sdk {

void AnalyticsSdk::CheckAndFixDependenciesAsync(DependencyContinuation continuation) {
    if (settings_.analyticsCheck == AnalyticsCheck::Never || !continuation) return;
    const DependencyStatus status = settings_.analyticsCheck == AnalyticsCheck::Available
                                        ? DependencyStatus::Available
                                        : DependencyStatus::Unavailable;
    // Status and delay are worked out here and copied into the thread, so the worker never reads
    // the settings.
    const auto delay = std::chrono::duration<double>(settings_.analyticsCheckSeconds);
    // Assigning joins a check still under way first.
    check_ = std::jthread([continuation = std::move(continuation), status, delay](std::stop_token stop) {
        // A slow check still gives way at once to an SDK that is going.
        const auto answerAt = std::chrono::steady_clock::now() + delay;
        // Short sleeps instead of one long one let a stop request be noticed within about 2 ms.
        while (std::chrono::steady_clock::now() < answerAt) {
            if (stop.stop_requested()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // An exception leaving a thread's function would end the whole process.
        try {
            continuation(status);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Analytics dependency check continuation failed: ") + e.what());
        }
    });
}

void AnalyticsSdk::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void AnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!collecting_) return;
    nlohmann::json fields = nlohmann::json::object();
    // A parameter name given twice keeps its last value.
    for (const AnalyticsParameter& p : parameters) fields[p.name] = p.value;
    log_.Append("analytics", name, fields);
}

}  // namespace sdk
