// Windows with a GL ES 3 context for tests that draw. Without a display they skip, unless the run
// demands one (ORVO_REQUIRE_DISPLAY=1, as scripts/test sets), where a missing context is a failure.
#pragma once

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Math.h"
#include "platform/DesktopBackend.h"

// The colour of one pixel of what was drawn, from the bottom left.
inline engine::Color PixelAt(int x, int y) {
    unsigned char p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return engine::Color(p[0], p[1], p[2], p[3]) / 255.f;
}

inline bool DisplayRequired() {
    const char* required = std::getenv("ORVO_REQUIRE_DISPLAY");
    return required && std::string(required) == "1";
}

// Opens a window into `var`, or ends the test: skipped without a display, failed if one is required.
#define ORVO_OPEN_TEST_WINDOW(var, width, height)                                     \
    try {                                                                             \
        var = std::make_unique<platform::DesktopBackend>(width, height, "orvo test"); \
    } catch (const std::runtime_error& e) {                                           \
        if (DisplayRequired()) FAIL() << "no GL context: " << e.what();               \
        GTEST_SKIP() << "no GL context: " << e.what();                                \
    }

class GlFixture : public ::testing::Test {
protected:
    void SetUp() override { ORVO_OPEN_TEST_WINDOW(backend, 270, 480); }
    std::unique_ptr<platform::DesktopBackend> backend;
};
