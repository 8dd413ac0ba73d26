// The program's entry point, in the start-up scene: sets the frame rate, starts the analytics and
// social SDKs, and once analytics reports itself usable, starts remote configuration and opens the
// gameplay screen. If analytics fails or never answers, the game starts without it after a few
// seconds rather than staying on the splash.
#pragma once

#include <atomic>

#include "core/Singleton.h"

namespace Orvo {

class GameManager : public Singleton<GameManager> {
public:
    // How long start-up waits for the analytics answer before going on without it.
    static constexpr double kAnalyticsWaitSeconds = 5.0;

    // True once the analytics SDK reported that what it depends on is available. Written by the
    // SDK's worker thread, read on the main thread.
    static bool AnalyticsOK() { return analyticsOK; }

    void Awake() override;
    void Update() override;

private:
    void OpenGame();

    static inline std::atomic<bool> analyticsOK = false;
    double startedAt = 0.0;  // real time
    bool done = false;
};

}  // namespace Orvo
