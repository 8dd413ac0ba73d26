// The backend without a window: fixed frame time, simulated clocks, input injected per frame.
// Tests, tools and scripted runs drive the real game through it.
//
//   HeadlessBackend backend;
//   backend.At(10, [](Input& in) { in.OnKey(Key::Left, true); });
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Backend.h"

namespace platform {

class HeadlessBackend : public engine::Backend {
public:
    explicit HeadlessBackend(engine::Vec2 screen = {540.f, 960.f}, float frameTime = 1.f / 60.f);

    // Runs `feed` when the input of frame `frame` (1 = the first) is polled.
    void At(long frame, std::function<void(engine::Input&)> feed);

    engine::FrameClock NextFrame(int targetFrameRate) override;
    void PollEvents(engine::Input& input) override;
    bool CloseRequested() const override { return false; }
    void BeginDraw(engine::Color) override {}
    void Present() override {}
    bool HasDisplay() const override { return false; }
    engine::Vec2 Screen() const { return screen_; }  // pixels

private:
    engine::Vec2 screen_;
    float frameTime_;
    long frame_ = 0;
    double startWall_;
    std::multimap<long, std::function<void(engine::Input&)>> script_;
};

}  // namespace platform
