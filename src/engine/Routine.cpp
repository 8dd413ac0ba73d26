/*
 * Runs coroutines in steps, one frame at a time. Awaiting stores a game time and a frame number in
 * the promise, and Update resumes a routine once both are reached. The list shares ownership of
 * each state, which owns the coroutine frame, while handles refer to it weakly. Stop only sets a
 * flag; the sweep at the end of Update drops the state.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Frame clocks accumulate float steps; a wait of 0.3 s at 60 fps must end on frame 18, not 19.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown to get at its type. Returning normally from here lets the coroutine reach its
        // final suspend, so Resume sees it as done.
        throw;
    } catch (const std::exception& e) {
        Log::Error(Format("A timed routine stopped with an error: {0}", e.what()));
    } catch (...) {
        Log::Error("A timed routine stopped with an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    resumeAt = Engine::Current().time.GameTime() + double(wait.seconds) - kTimeSlack;
    // Even a wait of zero seconds begun on frame 10 ends on frame 11 at the earliest.
    resumeFrame = Engine::Current().time.FrameCount() + 1;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForNextFrame) {
    // Leaves the frame number alone to decide.
    resumeAt = 0.0;
    resumeFrame = Engine::Current().time.FrameCount() + 1;
    return {};
}

detail::RoutineState::~RoutineState() {
    if (handle) handle.destroy();
}

void RoutineHandle::Stop() {
    // A routine may stop itself, and its frame must not be destroyed while it runs.
    if (auto s = state_.lock()) s->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->stopped && s->owners.Alive() && !s->handle.done();
}

Routines& Routines::Current() {
    return Engine::Current().routines;
}

void Routines::Resume(detail::RoutineState& state) {
    state.handle.resume();
    // The final suspend keeps the frame in existence, so done() can still be asked here.
    if (state.handle.done()) state.stopped = true;
}

RoutineHandle Routines::Start(Owners owners, Routine routine) {
    auto state = std::make_shared<detail::RoutineState>(routine.Release(), std::move(owners));
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Update() {
    const Time& time = Engine::Current().time;
    // Routines started during the pass have already run their first part and wait for the next
    // Update.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since a resumed routine may start others and make the vector reallocate.
        auto state = routines_[i];
        if (state->stopped || !state->owners.Alive()) continue;
        auto& promise = state->handle.promise();
        if (time.FrameCount() < promise.resumeFrame || time.GameTime() < promise.resumeAt) continue;
        Resume(*state);
    }
    std::erase_if(routines_, [](auto& s) { return s->stopped || !s->owners.Alive(); });
}

RoutineHandle StartRoutine(Owners owners, Routine routine) {
    return Routines::Current().Start(std::move(owners), std::move(routine));
}

}  // namespace engine
