// Where the SDK stand-ins do what the real SDKs do out of the game's frame: a dependency check, an
// initialisation, a fetch. On the desktop that is a thread of their own, as the real SDKs use; the
// browser build has no threads (so any static host can serve it), and there the work runs from
// the page's own event loop between frames. Either way a task runs once, after its delay, tasks
// due together in the order they were posted, and never inside a frame: completions only set
// what a frame update polls.
//
//   sdk::Background background;   // last member, so it goes first
//   background.Post([this] { initialized_ = true; }, 0.5);
#pragma once

#include <functional>
#include <memory>

namespace sdk {

class Background {
public:
    Background();
    // Drops the tasks not yet due; on the desktop, waits for those due and the one under way.
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Runs `task` once `delaySeconds` (real time) have passed. A task may post another.
    void Post(std::function<void()> task, double delaySeconds = 0.0);

private:
    struct Queue;  // one per platform: ThreadBackground.cpp, WebBackground.cpp
    std::unique_ptr<Queue> queue_;
};

}  // namespace sdk
