/*
 * Opens a window, runs a few frames and reads back the middle pixel to check the screen size and
 * clear colour.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "render/GlFixture.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "platform/DesktopBackend.h"

namespace {

TEST(DesktopBackend, OpensAPortraitWindowAndShowsTheClearColour) {
    engine::Engine engine({.seed = 1});
    std::unique_ptr<platform::DesktopBackend> backend;
    ORVO_OPEN_TEST_WINDOW(backend, 540, 960);
    engine.clearColor = {1.f, 0.5f, 0.f, 1.f};
    engine.Run(*backend, 3);
    EXPECT_EQ(engine.input.ScreenSize(), engine::Vec2(540, 960));

    // Clears again, because the back buffer's content is not dependable once a frame has been
    // presented.
    backend->BeginDraw(engine.clearColor);
    unsigned char pixel[4] = {};
    glReadPixels(270, 480, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    // Half of 255 is 127.5, which may round either way.
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
}

}  // namespace
