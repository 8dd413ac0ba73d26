#include "gameplay/Swiper.h"

#include <cmath>

#include "core/SceneManager.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/PointerOverUi.h"

namespace Orvo {

void Swiper::Awake() {
    const engine::Engine& e = engine::Engine::Current();
    if (Config* config = Config::Instance()) {
        swipeThreshold = config->DragThreshold() * e.input.Dpi();
        minSwipeDuration = double(config->MinSwipeDuration()) / 1000.0;
    }
}

Swiper::Direction Swiper::KeyDirection() {
    using engine::Key;
    // A popup takes the keys, as its shield takes the touches.
    if (SceneManager::Exists() && !SceneManager::Instance()->VisiblePopups().empty()) return Direction::None;
    const engine::Input& in = engine::Engine::Current().input;
    if (in.GetKeyDown(Key::Left) || in.GetKeyDown(Key::A)) return Direction::Left;
    if (in.GetKeyDown(Key::Right) || in.GetKeyDown(Key::D)) return Direction::Right;
    if (in.GetKeyDown(Key::Up) || in.GetKeyDown(Key::W)) return Direction::Up;
    if (in.GetKeyDown(Key::Down) || in.GetKeyDown(Key::S)) return Direction::Down;
    return Direction::None;
}

Swiper::Direction Swiper::GetSwipeDirection() {
    if (Direction key = KeyDirection(); key != Direction::None) return key;

    const engine::Engine& e = engine::Engine::Current();
    // The first touch only.
    if (e.input.TouchCount() == 0) return Direction::None;
    const engine::Touch& touch = e.input.GetTouch(0);
    // By phase.
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (engine::IsPointerOverControl(touch.fingerId)) {
                touched = false;  // this touch belongs to the interface, not to an older swipe
                return Direction::None;
            }
            fingerUp = fingerDown = touch.position;
            timeSwipeStarted = e.time.WallClock();
            touched = true;
            return Direction::None;
        case engine::TouchPhase::Moved:
            if (!touched || detectSwipeOnlyAfterRelease) return Direction::None;
            if (e.time.WallClock() - timeSwipeStarted < minSwipeDuration) return Direction::None;
            fingerDown = touch.position;
            return CheckSwipe();
        case engine::TouchPhase::Stationary:
            return Direction::None;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // A release whose beginning was not read has no start point of its own; comparing it
            // with an older touch's would invent a swipe.
            if (!touched) return Direction::None;
            touched = false;
            fingerDown = touch.position;
            return CheckSwipe();
    }
    return Direction::None;
}

void Swiper::LateUpdate() {
    // A release on a frame nobody polled still ends the touch, so the next touch, whose beginning
    // may not be read either, is never measured from this one's start.
    const engine::Input& in = engine::Engine::Current().input;
    if (in.TouchCount() == 0) return;
    const engine::TouchPhase phase = in.GetTouch(0).phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) touched = false;
}

Swiper::Direction Swiper::CheckSwipe() const {
    const float dy = fingerDown.y - fingerUp.y;
    const float dx = fingerDown.x - fingerUp.x;
    if (std::abs(dy) > swipeThreshold && std::abs(dy) > std::abs(dx))
        return dy > 0.f ? Direction::Up : Direction::Down;
    if (std::abs(dx) > swipeThreshold && std::abs(dx) > std::abs(dy))
        return dx > 0.f ? Direction::Right : Direction::Left;
    return Direction::None;
}

}  // namespace Orvo
