/*
 * Copies the bound framebuffer into memory, flips its rows and writes them as a PNG. The pass does
 * this from the engine's draw passes, so the GL context must be current when they run.
 */
#include "engine/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

bool SaveScreenshot(const std::filesystem::path& file, Vec2i size) {
    if (size.x <= 0 || size.y <= 0) return false;
    std::vector<uint8_t> pixels(size_t(size.x) * size_t(size.y) * 4);
    // Rows must follow each other without padding, as the buffer size and the row offsets below
    // assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; PNG rows go top first. Drop alpha: the window is opaque.
    std::vector<uint8_t> rgb(size_t(size.x) * size_t(size.y) * 3);
    for (int y = 0; y < size.y; ++y) {
        // With a height of 3, output row 0 comes from source row 2.
        const uint8_t* src = &pixels[size_t(size.y - 1 - y) * size_t(size.x) * 4];
        uint8_t* dst = &rgb[size_t(y) * size_t(size.x) * 3];
        for (int x = 0; x < size.x; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, rgb.data(), size.x * 3)) {
        Log::Error(Format("Screenshot {0} could not be written", file.string()));
        return false;
    }
    return true;
}

ScreenshotPass::ScreenshotPass(Engine& engine, std::filesystem::path file, long frame) {
    // The callback captures `this`, so the object must keep its address while connected.
    pass_ = engine.drawPasses.Connect([this, &engine, file = std::move(file), frame](Vec2 framebuffer) {
        // Once saved_ is set, a further pass in the same frame writes nothing.
        if (saved_ || engine.time.FrameCount() != frame) return;
        saved_ = SaveScreenshot(file, Vec2i(framebuffer));
        if (saved_) Log::Info(Format("Screenshot of frame {0} saved to {1}", frame, file.string()));
    });
}

}  // namespace engine
