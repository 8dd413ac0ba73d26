/*
 * Checks that a connection token reports its state correctly after a reset and after its signal is
 * destroyed, and that a reset handler is dropped.
 */
#include "engine/Signal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Signal, ATokenReadsAsDisconnectedOnceResetOrOnceItsSignalIsGone) {
    auto signal = std::make_unique<engine::Signal<int>>();
    int sum = 0;
    engine::Connection kept = signal->Connect([&](int v) { sum += v; });
    engine::Connection reset = signal->Connect([&](int v) { sum += 10 * v; });
    EXPECT_TRUE(kept.Connected());
    reset.Reset();
    EXPECT_FALSE(reset.Connected());
    signal->Emit(1);
    // The sum would be 11 if the reset handler still ran.
    EXPECT_EQ(sum, 1);
    EXPECT_EQ(signal->Count(), 1u);
    signal.reset();
    EXPECT_FALSE(kept.Connected()) << "a token outliving its signal holds nothing";
}

}  // namespace
