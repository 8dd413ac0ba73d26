// Reads one swipe of the first finger: up, down, left or right past a threshold. Polled once per
// frame while the leader waits; touches between polls are not seen, except that a release always
// ends the touch. On a keyboard the arrow keys and W A S D give swipes of their direction.
//
//   switch (swiper.GetSwipeDirection()) { case Swiper::Direction::Left: ... }
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Orvo {

class Swiper : public engine::Component {
public:
    enum class Direction : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    float swipeThreshold = 50.f;   // screen pixels along the dominant axis; from Config when made
    engine::Vec2 fingerDown{0.f};  // latest position of the touch being read
    engine::Vec2 fingerUp{0.f};    // where the current swipe began
    bool detectSwipeOnlyAfterRelease = false;
    bool touched = false;            // a touch began outside the interface and has not ended
    double timeSwipeStarted = 0.0;   // wall clock, seconds
    double minSwipeDuration = 0.05;  // seconds; from Config when made

    // Reads the thresholds when made, so they hold before anything polls, whatever the update order.
    void Awake() override;
    void LateUpdate() override;
    Direction GetSwipeDirection();
    Direction CheckSwipe() const;
    // The direction of a steering key pressed this frame, if any; none while a popup is open.
    static Direction KeyDirection();
};

}  // namespace Orvo
