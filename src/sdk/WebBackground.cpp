// The browser's background: each task is a timer of the page's event loop, which runs it between
// frames on the one thread the page has.
#include <emscripten/eventloop.h>

#include <list>
#include <utility>

#include "sdk/Background.h"

namespace sdk {

struct Background::Queue {
    struct Timer {
        Queue* queue;
        std::function<void()> task;
        long id = 0;
    };

    static void Fire(void* data) {
        Timer* timer = static_cast<Timer*>(data);
        std::function<void()> task = std::move(timer->task);
        Queue& queue = *timer->queue;
        queue.timers.remove_if([timer](const Timer& t) { return &t == timer; });
        task();
    }

    std::list<Timer> timers;  // a list: each timer keeps its address while others come and go
};

Background::Background() : queue_(std::make_unique<Queue>()) {}

Background::~Background() {
    for (const Queue::Timer& timer : queue_->timers) emscripten_clear_timeout(timer.id);
}

void Background::Post(std::function<void()> task, double delaySeconds) {
    Queue::Timer& timer = queue_->timers.emplace_back(Queue::Timer{queue_.get(), std::move(task)});
    timer.id = emscripten_set_timeout(Queue::Fire, delaySeconds * 1000.0, &timer);
}

}  // namespace sdk
