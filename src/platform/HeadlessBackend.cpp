/*
 * Derives its clocks from a frame counter instead of real time and replays scripted input:
 * NextFrame advances the counter, and PollEvents then runs what At stored under that number.
 */
#include "platform/HeadlessBackend.h"

#include <chrono>

#include "engine/audio/AudioDevice.h"

namespace platform {

HeadlessBackend::HeadlessBackend(engine::Vec2 screen, float frameTime)
    : screen_(screen), frameTime_(frameTime), startWall_(engine::WallClockNow()) {
    // Silent, also after a window earlier in the process turned sound on.
    engine::AudioDevice::Get().SetEnabled(false);
}

void HeadlessBackend::At(long frame, std::function<void(engine::Input&)> feed) {
    script_.emplace(frame, std::move(feed));
}

engine::FrameClock HeadlessBackend::NextFrame(int) {
    ++frame_;
    const double elapsed = double(frame_) * double(frameTime_);
    // With the default frame time, frame 30 is at 0.5 seconds.
    return {frameTime_, elapsed, startWall_ + elapsed};
}

void HeadlessBackend::PollEvents(engine::Input& input) {
    input.SetScreen(screen_, 160.f);
    // Feeds sharing a frame run in the order they were added.
    auto [first, last] = script_.equal_range(frame_);
    for (auto it = first; it != last; ++it) it->second(input);
}

}  // namespace platform
