#include "core/GameManager.h"

#include "core/SceneManager.h"
#include "sdk/Sdks.h"

namespace Orvo {

void GameManager::Awake() {
    engine::Engine& engine = engine::Engine::Current();
    engine.time.SetTargetFrameRate(60);
    startedAt = engine.time.RealtimeSinceStartup();
    analyticsOK = false;
    sdk::Sdks* sdks = sdk::Sdks::Current();
    if (!sdks) return;
    sdk::AnalyticsSdk& analytics = sdks->Analytics();
    analytics.CheckAndFixDependenciesAsync([&analytics](sdk::DependencyStatus status) {
        if (status != sdk::DependencyStatus::Available) return;
        analytics.SetAnalyticsCollectionEnabled(true);
        analyticsOK = true;
    });
    sdks->Social().Init();
}

void GameManager::Update() {
    if (done) return;
    if (analyticsOK) {
        OpenGame();
        return;
    }
    const double waited = engine::Engine::Current().time.RealtimeSinceStartup() - startedAt;
    if (waited >= kAnalyticsWaitSeconds) {
        engine::Log::Warning(
            engine::Format("Analytics did not report itself ready within {0} s; starting without it",
                           kAnalyticsWaitSeconds));
        OpenGame();
    }
}

void GameManager::OpenGame() {
    done = true;
    if (SceneManager* scenes = SceneManager::Instance()) scenes->OpenScene(SceneID::Gameplay);
}

}  // namespace Orvo
