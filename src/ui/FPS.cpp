/*
 * Averages the frame rate over windows and writes it to a text, whose visibility Update matches to
 * the tuning panel.
 */
#include "ui/FPS.h"

#include "data/UITuning.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
constexpr float kLongFrame = 0.2f;  // seconds
}  // namespace

void FPS::Update() {
    Count(engine::Engine::Current().time.RealtimeSinceStartup());
    if (engine::Text* text = fpsText.Get(); text && text->Owner().ActiveSelf() != Orvo::UITuning::Shown())
        text->Owner().SetActive(Orvo::UITuning::Shown());
}

void FPS::Count(double now) {
    const float dt = float(now) - time;
    // Moved on before the early return, so a skipped long frame is not charged to the next one.
    time = float(now);
    if (dt > kLongFrame) return;
    frames += 1;
    seconds += dt;
    if (seconds < 1.f) return;
    if (engine::Text* text = fpsText.Get())
        text->SetText(engine::Format("{0}", std::round(float(frames) / seconds)));
    seconds = 0.f;
    frames = 0;
}
