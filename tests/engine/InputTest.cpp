/*
 * Feeds raw mouse, key and finger events to Input and checks what a frame sees of them. Events are
 * handed in between frames and show in the queries after the next BeginFrame. The left mouse
 * button is also reported as a touch, and a touch that ended stays listed for one frame before it
 * disappears.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::MouseButton;
using engine::TouchPhase;

// Runs one feed per frame and notes the first touch's phase after BeginFrame. Frames without a
// touch add nothing, so the result can be shorter than the input: the mouse test feeds five frames
// and gets four phases.
std::vector<TouchPhase> Phases(Input& input, const std::vector<std::function<void(Input&)>>& frames) {
    std::vector<TouchPhase> phases;
    for (auto& feed : frames) {
        feed(input);
        input.BeginFrame();
        if (input.TouchCount() > 0) phases.push_back(input.GetTouch(0).phase);
    }
    return phases;
}

TEST(Input, MouseActsAsOneFingerThroughEveryPhase) {
    Input input;
    const auto phases = Phases(input, {
                                          [](Input& in) {
                                              in.OnMouseMove({10, 10});
                                              in.OnMouseButton(MouseButton::Left, true);
                                          },
                                          [](Input&) {},
                                          [](Input& in) {
                                              in.OnMouseMove({40, 10});
                                          },
                                          [](Input& in) { in.OnMouseButton(MouseButton::Left, false); },
                                          [](Input&) {},
                                      });
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Ended}));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, AClickBetweenTwoFramesIsStillSeenAsPressThenRelease) {
    Input input;
    input.OnMouseButton(MouseButton::Left, true);
    // Both events arrive before the first BeginFrame. The release is held back a frame; if both
    // took effect together, the press would never be seen as down.
    input.OnMouseButton(MouseButton::Left, false);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, KeysGoDownForOneFrame) {
    Input input;
    input.OnKey(Key::Escape, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::Escape));
    input.BeginFrame();
    // No release was sent, so the key is still held but no longer newly down.
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.GetKey(Key::Escape));
    EXPECT_EQ(engine::KeyFromName("Left"), Key::Left);
    // Letter names are accepted in lower case, and a name that matches no key gives Unknown.
    EXPECT_EQ(engine::KeyFromName("w"), Key::W);
    EXPECT_EQ(engine::KeyFromName("Hyper"), Key::Unknown);
}

TEST(Input, RealFingersKeepTheirIdsAndEndAfterOneFrame) {
    Input input;
    input.OnTouch(3, TouchPhase::Began, {5, 5});
    input.BeginFrame();
    input.OnTouch(3, TouchPhase::Moved, {9, 5});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    // GetTouch takes a place in the list, not a finger id: finger 3 is at index 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the previous frame, 9 - 5 = 4.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, engine::Vec2(4, 0));
    input.OnTouch(3, TouchPhase::Ended, {9, 5});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
