// Saves what has been drawn into the current framebuffer as a PNG (GL only).
#pragma once

#include <filesystem>

#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

class Engine;

// Reads `size` pixels from the bound framebuffer and writes them top row first; false (logged) on
// failure.
bool SaveScreenshot(const std::filesystem::path& file, Vec2i size);

// A draw pass that saves the frame numbered `frame` (1 = the first). Connect it after every other
// pass so the picture shows the whole frame.
class ScreenshotPass {
public:
    ScreenshotPass(Engine& engine, std::filesystem::path file, long frame);
    bool Saved() const { return saved_; }

private:
    Connection pass_;
    bool saved_ = false;
};

}  // namespace engine
