// The program's entry point, in the start-up scene: sets the frame rate, starts the analytics and
// social SDKs, and once analytics reports itself usable, starts what CoreHooks names (remote
// configuration, which starts the ad policy) and opens the gameplay screen. If analytics reports
// itself unavailable, or does not answer in time, both happen all the same (after a few seconds
// rather than staying on the splash); analytics events wait until it answers after all.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "core/Singleton.h"

namespace Orvo {

class GameManager : public Singleton<GameManager> {
public:
    // How long start-up waits for the analytics answer before going on without it: real seconds.
    double analyticsWaitSeconds = 5.0;

    // True once the analytics SDK of this run reported that what it depends on is available.
    static bool AnalyticsOK();

    void Awake() override;
    void Update() override;

private:
    struct Answer {
        std::mutex mutex;
        std::condition_variable arrived;
        bool given = false;
    };

    // Whether the SDK has answered (blocking for it, up to the deadline, when headless).
    bool WaitForAnswer();
    std::chrono::steady_clock::time_point Deadline() const;

    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    std::chrono::steady_clock::time_point startedAt;
    bool done = false;  // the game was started
};

}  // namespace Orvo
