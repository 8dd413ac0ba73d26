/*
 * Checks that one step of a new engine counts one frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

TEST(Engine, StepsAFrame) {
    engine::Engine e({.seed = 1});
    e.Step(1.f / 60.f);
    EXPECT_EQ(e.time.FrameCount(), 1);
}
