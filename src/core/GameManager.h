// The program's entry point, in the start-up scene: sets the frame rate, starts the analytics and
// social SDKs, and once analytics reports itself usable, starts what CoreHooks names (remote
// configuration) and opens the gameplay screen. If analytics fails or does not answer in time, the
// game starts without it after a few seconds rather than staying on the splash; an answer that
// comes later still starts what CoreHooks names.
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
    void OpenGame();

    std::shared_ptr<Answer> answer = std::make_shared<Answer>();
    std::chrono::steady_clock::time_point startedAt;
    bool opened = false;  // the gameplay screen was asked for
    bool done = false;    // nothing is left to wait for
};

}  // namespace Orvo
