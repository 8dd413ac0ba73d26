/*
 * Checks the order in which Background runs delayed and immediate tasks, and what its destructor
 * does with those still queued.
 */
#include "sdk/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {
namespace {

using namespace std::chrono_literals;

// Shared by the task thread and the test, so both methods lock, and Order hands out a copy.
struct Ran {
    void Add(int n) {
        std::lock_guard lock(mutex);
        order.push_back(n);
    }
    std::vector<int> Order() {
        std::lock_guard lock(mutex);
        return order;
    }
    std::mutex mutex;
    std::vector<int> order;
};

TEST(Background, RunsTasksByDueTimeThenInTheOrderPostedAndATaskMayPostAnother) {
    Ran ran;
    std::atomic<bool> last = false;
    {
        Background background;
        background.Post([&] { ran.Add(3); }, 0.05);
        background.Post([&] { ran.Add(1); });
        background.Post([&] {
            ran.Add(2);
            // Due 0.06 s after task 2 runs, hence behind task 3, which was posted earlier with
            // 0.05 s.
            background.Post(
                [&] {
                    ran.Add(4);
                    last = true;
                },
                0.06);
        });
        for (int i = 0; i < 500 && !last; ++i) std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(ran.Order(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(Background, GoingRunsWhatIsDueAndDropsWhatIsNot) {
    Ran ran;
    {
        Background background;
        background.Post([&] {
            // Keeps the first task busy so that the second is probably still queued when the block
            // ends.
            std::this_thread::sleep_for(20ms);
            ran.Add(1);
        });
        background.Post([&] { ran.Add(2); });
        background.Post([&] { ran.Add(3); }, 60.0);
    }
    EXPECT_EQ(ran.Order(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace sdk
