// A window with a GL ES 3 context for tests that draw; they skip when no display is available.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/DesktopBackend.h"

class GlFixture : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            backend = std::make_unique<platform::DesktopBackend>(270, 480, "orvo test");
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no GL context: " << e.what();
        }
    }
    std::unique_ptr<platform::DesktopBackend> backend;
};
