// What the player touched, clicked and pressed this frame. Backends feed raw events between
// frames; BeginFrame turns them into the frame's state. On desktop the left mouse button acts as
// one finger (id 0). Positions are in pixels with y up, from the bottom-left corner.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.f};
    Vec2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Unknown,
    Escape,
    Delete,
    Backspace,
    Space,
    Enter,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    LeftShift,
    LeftControl,
    RightShift,
    RightControl,
    Count,
};

// The key's name as scripts and logs write it ("Escape", "Left", "A", "5"); Unknown for others.
Key KeyFromName(std::string_view name);

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    // --- read by the game
    int TouchCount() const { return int(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(size_t(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }
    Vec2 MousePosition() const { return mouse_; }
    bool GetMouseButtonDown(MouseButton b) const { return buttons_[size_t(b)].down; }
    bool GetMouseButton(MouseButton b) const { return buttons_[size_t(b)].held; }
    bool GetMouseButtonUp(MouseButton b) const { return buttons_[size_t(b)].up; }
    Vec2 MouseScrollDelta() const { return scroll_; }
    bool GetKeyDown(Key k) const { return keys_[size_t(k)].down; }
    bool GetKey(Key k) const { return keys_[size_t(k)].held; }
    bool GetKeyUp(Key k) const { return keys_[size_t(k)].up; }
    // Text typed this frame, UTF-8 (what the keyboard layout produced; no control keys).
    const std::string& InputString() const { return typed_; }
    // False once real fingers were seen: then no mouse pointer hovers.
    bool MousePresent() const { return !realTouches_; }
    Vec2 ScreenSize() const { return screen_; }  // pixels
    // What a notch or rounded corners take from each edge: left, top, right, bottom (pixels).
    Vec4 SafeAreaInsets() const { return safeInsets_; }
    float Dpi() const { return dpi_; }           // dots per inch

    // --- fed by the backends, between frames
    void BeginFrame();
    void OnMouseMove(Vec2 position);
    void OnMouseButton(MouseButton button, bool down);
    void OnScroll(Vec2 delta);
    void OnKey(Key key, bool down);
    void OnChar(char32_t codepoint);
    // A real finger (touch screens); the mouse no longer stands in for one after the first.
    void OnTouch(int fingerId, TouchPhase phase, Vec2 position);
    void SetScreen(Vec2 pixels, float dpi) {
        screen_ = pixels;
        dpi_ = dpi;
    }
    void SetSafeAreaInsets(Vec4 leftTopRightBottom) { safeInsets_ = glm::max(leftTopRightBottom, Vec4(0.f)); }

private:
    struct ButtonState {
        bool down = false, held = false, up = false;
        int pressesPending = 0, releasesPending = 0;
    };
    struct RawTouch {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };
    static void Advance(ButtonState& b);
    void TouchesFromMouse();
    void TouchesFromFingers();

    std::vector<Touch> touches_;
    std::array<ButtonState, 3> buttons_{};
    std::array<ButtonState, size_t(Key::Count)> keys_{};
    Vec2 mouse_{0.f};
    Vec2 mouseAtLastFrame_{0.f};
    Vec2 scroll_{0.f};
    Vec2 scrollPending_{0.f};
    Vec2 screen_{540.f, 960.f};
    Vec4 safeInsets_{0.f};
    float dpi_ = 160.f;
    bool mouseFingerDown_ = false;
    bool realTouches_ = false;
    std::vector<RawTouch> fingerEvents_;
    std::string typed_;
    std::string typedPending_;
};

}  // namespace engine
