#include "core/GameManager.h"

#include "engine/Backend.h"

#include "core/CoreHooks.h"
#include "core/SceneManager.h"
#include "sdk/Sdks.h"

namespace Orvo {

namespace {
// Set by the SDK's worker thread, read on the main thread; one per engine.
struct AnalyticsAnswer {
    std::shared_ptr<std::atomic<bool>> ok = std::make_shared<std::atomic<bool>>(false);
};
}  // namespace

bool GameManager::AnalyticsOK() {
    return engine::Engine::HasCurrent() && *engine::Engine::Current().state.Get<AnalyticsAnswer>().ok;
}

void GameManager::Awake() {
    engine::Engine::Current().time.SetTargetFrameRate(60);
    startedAt = std::chrono::steady_clock::now();
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return;
    sdk::AnalyticsSdk& analytics = sdks->Analytics();
    std::shared_ptr<std::atomic<bool>> ok = engine::Engine::Current().state.Get<AnalyticsAnswer>().ok;
    analytics.CheckAndFixDependenciesAsync([&analytics, answer = answer, ok](sdk::DependencyStatus status) {
        if (status == sdk::DependencyStatus::Available) {
            analytics.SetAnalyticsCollectionEnabled(true);
            *ok = true;
        }
        std::lock_guard lock(answer->mutex);
        answer->given = true;
        answer->arrived.notify_all();
    });
    sdks->Social().Init();
}

void GameManager::Update() {
    if (done) return;
    const bool answered = WaitForAnswer();
    if (!AnalyticsOK()) {
        if (answered) {
            engine::Log::Warning("Analytics reported itself unavailable; starting without it");
        } else if (std::chrono::steady_clock::now() >= Deadline()) {
            engine::Log::Warning(
                engine::Format("Analytics did not answer within {0} s; starting without it until it does",
                               analyticsWaitSeconds));
        } else {
            return;
        }
    }
    // Remote configuration and the ad policy start whatever analytics answered: without them no
    // video would ever show. Analytics events wait in their queue until it is usable.
    done = true;
    if (const auto& start = CoreHooks::Current().startServices) start();
    if (SceneManager* scenes = SceneManager::Instance()) scenes->OpenScene(CoreHooks::Current().firstScreen);
}

std::chrono::steady_clock::time_point GameManager::Deadline() const {
    return startedAt + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(analyticsWaitSeconds));
}

bool GameManager::WaitForAnswer() {
    std::unique_lock lock(answer->mutex);
    // Without a display, frames run faster than real time, so a scripted run would start at a
    // frame that depends on how fast the SDK's thread answers; there the wait blocks instead.
    const engine::Backend* backend = engine::Engine::Current().GetBackend();
    if (!answer->given && backend && !backend->HasDisplay()) {
        answer->arrived.wait_until(lock, Deadline(), [this] { return answer->given; });
    }
    return answer->given;
}

}  // namespace Orvo
