/*
 * Turns raw device events into one steady picture of input per frame. Between frames the On...
 * handlers queue button changes, typed text, scrolling and finger events, while a mouse move
 * overwrites the position at once. BeginFrame then takes over what is queued, one change per
 * button, and builds the touch list from either the left mouse button or real fingers. The first
 * finger event makes that choice for good: the mouse no longer produces touches after it.
 */
#include "engine/Input.h"

#include <algorithm>
#include <string>

#include "engine/Utf8.h"

namespace engine {

// Names match the table exactly, case included, but a single letter matches in either case, so "c"
// and "C" both give Key::A + 2. This arithmetic needs A to Z and Num0 to Num9 to stay contiguous
// and in order in the enum.
Key KeyFromName(std::string_view name) {
    static const std::pair<std::string_view, Key> named[] = {
        {"Escape", Key::Escape},
        {"Delete", Key::Delete},
        {"Backspace", Key::Backspace},
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"Tab", Key::Tab},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"LeftShift", Key::LeftShift},
        {"LeftControl", Key::LeftControl},
        {"RightShift", Key::RightShift},
        {"RightControl", Key::RightControl},
    };
    for (auto& [n, k] : named) {
        if (n == name) return k;
    }
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') return Key(int(Key::A) + (c - 'A'));
        if (c >= 'a' && c <= 'z') return Key(int(Key::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return Key(int(Key::Num0) + (c - '0'));
    }
    return Key::Unknown;
}

// A quick double click queues two presses and two releases, and plays out over four frames as
// down, up, down, up.
void Input::Advance(ButtonState& b) {
    b.down = false;
    b.up = false;
    // One change per frame, in order, so a press and release between two frames reads as a
    // press on this frame and a release on the next.
    if (!b.held && b.pressesPending > 0) {
        --b.pressesPending;
        b.down = true;
        b.held = true;
    } else if (b.held && b.releasesPending > 0) {
        --b.releasesPending;
        b.up = true;
        b.held = false;
    }
}

void Input::BeginFrame() {
    for (auto& b : buttons_) Advance(b);
    for (auto& k : keys_) Advance(k);
    typed_ = std::move(typedPending_);
    // A moved-from string has an unspecified value, so it is cleared before new text is appended.
    typedPending_.clear();
    scroll_ = scrollPending_;
    scrollPending_ = Vec2(0.f);
    if (realTouches_) {
        TouchesFromFingers();
    } else {
        TouchesFromMouse();
    }
    // Stored last, because TouchesFromMouse subtracts the previous frame's position to get its
    // delta.
    mouseAtLastFrame_ = mouse_;
}

// Builds at most one touch. Its delta is zero on the press frame, however far the pointer
// travelled to get there; from then on it is the movement since the last frame.
void Input::TouchesFromMouse() {
    const ButtonState& left = buttons_[size_t(MouseButton::Left)];
    touches_.clear();
    if (left.down) {
        touches_.push_back({0, mouse_, Vec2(0.f), TouchPhase::Began});
        mouseFingerDown_ = true;
    } else if (left.up && mouseFingerDown_) {
        touches_.push_back({0, mouse_, mouse_ - mouseAtLastFrame_, TouchPhase::Ended});
        mouseFingerDown_ = false;
    } else if (left.held && mouseFingerDown_) {
        const Vec2 delta = mouse_ - mouseAtLastFrame_;
        const bool moved = delta.x != 0.f || delta.y != 0.f;
        touches_.push_back({0, mouse_, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary});
    }
}

void Input::TouchesFromFingers() {
    // Fingers that ended last frame are gone; the rest stand still unless an event says otherwise.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.f);
    }
    // Events held back keep their arrival order. A tap whose Began and Ended arrive together shows
    // Began in this frame and Ended in the next.
    std::vector<RawTouch> later;
    std::vector<int> changed;
    for (const RawTouch& e : fingerEvents_) {
        // A finger changes phase once per frame; further events wait for the next frame.
        if (std::find(changed.begin(), changed.end(), e.fingerId) != changed.end()) {
            later.push_back(e);
            continue;
        }
        auto it =
            std::find_if(touches_.begin(), touches_.end(), [&](auto& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            // A repeated Began replaces the old touch, so a finger id appears once in the list.
            if (it != touches_.end()) touches_.erase(it);
            touches_.push_back({e.fingerId, e.position, Vec2(0.f), TouchPhase::Began});
            changed.push_back(e.fingerId);
        } else if (it != touches_.end()) {
            // Moves within one frame add up: from x 10 to 12 and then 15 gives a delta of 5. A
            // move does not close the finger for this frame, so an Ended right after it still
            // applies now. Events for a finger not in the list are dropped, unless they are Began.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (e.phase != TouchPhase::Moved || it->phase != TouchPhase::Began) it->phase = e.phase;
            if (e.phase != TouchPhase::Moved) changed.push_back(e.fingerId);
        }
    }
    fingerEvents_ = std::move(later);
}

void Input::OnMouseMove(Vec2 position) {
    mouse_ = position;
}

void Input::OnMouseButton(MouseButton button, bool down) {
    ButtonState& b = buttons_[size_t(button)];
    (down ? b.pressesPending : b.releasesPending)++;
}

void Input::OnScroll(Vec2 delta) {
    scrollPending_ += delta;
}

void Input::OnKey(Key key, bool down) {
    // Count would index one past the end of keys_.
    if (key == Key::Unknown || key == Key::Count) return;
    ButtonState& k = keys_[size_t(key)];
    (down ? k.pressesPending : k.releasesPending)++;
}

void Input::OnChar(char32_t codepoint) {
    if (codepoint >= 0x20 && codepoint != 0x7F) AppendUtf8(typedPending_, codepoint);
}

void Input::OnTouch(int fingerId, TouchPhase phase, Vec2 position) {
    if (!realTouches_) {
        realTouches_ = true;
        // Drops the touch the mouse stood in for, whose id 0 could clash with a real finger's.
        touches_.clear();
    }
    fingerEvents_.push_back({fingerId, phase, position});
}

}  // namespace engine
