// Timed routines: coroutines that wait seconds of game time or one frame, resumed by the engine
// after the frame's updates. A routine belongs to objects (see Owners.h) and is dropped, never
// resumed again, once one of them is destroyed; a member routine names its object among them.
//
//   Routine Wobble() {
//       while (true) {
//           co_await WaitForSeconds{random.Range(0.2f, 2.f)};
//           ...
//       }
//   }
//   wobble = StartRoutine({*model, *this}, Wobble());  // runs on the model, calls into this
#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Owners.h"

namespace engine {

struct WaitForSeconds {
    float seconds;  // of game time
};
struct WaitForNextFrame {};

class Routine {
public:
    struct promise_type {
        double resumeAt = 0.0;  // game time
        long resumeFrame = 0;   // frame count
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForNextFrame);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
struct RoutineState {
    RoutineState(std::coroutine_handle<Routine::promise_type> h, Owners o)
        : handle(h), owners(std::move(o)) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    std::coroutine_handle<Routine::promise_type> handle;
    Owners owners;
    bool stopped = false;
};
}  // namespace detail

// A weak handle to a running routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// Runs the routines of one world; the engine steps it once per frame.
class Routines {
public:
    RoutineHandle Start(Owners owners, Routine routine);
    void Update();
    size_t Count() const { return routines_.size(); }
    void Clear() { routines_.clear(); }
    static Routines& Current();

private:
    void Resume(detail::RoutineState& state);
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

// Runs `routine` up to its first wait now; later parts run on the frames its waits end.
RoutineHandle StartRoutine(Owners owners, Routine routine);

}  // namespace engine
