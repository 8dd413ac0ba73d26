// The desktop's background: one worker thread per Background, started with the first task.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "sdk/Background.h"

namespace sdk {

struct Background::Queue {
    using Clock = std::chrono::steady_clock;

    // Once stopping, runs what is already due and leaves the rest.
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            if (tasks.empty()) {
                if (stopping) return;
                wake.wait(lock);
                continue;
            }
            const auto due = tasks.begin()->first.first;
            if (Clock::now() < due) {
                if (stopping) return;
                wake.wait_until(lock, due);
                continue;
            }
            std::function<void()> task = std::move(tasks.begin()->second);
            tasks.erase(tasks.begin());
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    // By due time, then by the order posted.
    std::map<std::pair<Clock::time_point, uint64_t>, std::function<void()>> tasks;
    uint64_t posted = 0;
    bool stopping = false;
    std::thread worker;  // last: joined before the rest goes
};

Background::Background() : queue_(std::make_unique<Queue>()) {}

Background::~Background() {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->stopping = true;
    }
    queue_->wake.notify_all();
    if (queue_->worker.joinable()) queue_->worker.join();
}

void Background::Post(std::function<void()> task, double delaySeconds) {
    const auto due = Queue::Clock::now() + std::chrono::duration_cast<Queue::Clock::duration>(
                                               std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard lock(queue_->mutex);
        if (queue_->stopping) return;
        queue_->tasks.emplace(std::pair(due, queue_->posted++), std::move(task));
        if (!queue_->worker.joinable())
            queue_->worker = std::thread([queue = queue_.get()] { queue->Run(); });
    }
    queue_->wake.notify_one();
}

}  // namespace sdk
