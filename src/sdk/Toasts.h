// Short messages at the bottom of the screen, as Android's toasts show them: one at a time for
// about two seconds (three and a half for a long one), later ones waiting their turn. Each is
// written to the log and the event log (service "toast") when it is asked for.
//
//   toasts.Show("No internet connection. Try again", Toasts::kShortSeconds);
#pragma once

#include <deque>
#include <string>

#include "engine/Object.h"
#include "sdk/EventLog.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace sdk {

class Toasts {
public:
    static constexpr float kShortSeconds = 2.f;
    static constexpr float kLongSeconds = 3.5f;

    // `log` must outlive the toasts.
    explicit Toasts(EventLog& log) : log_(log) {}
    Toasts(const Toasts&) = delete;
    Toasts& operator=(const Toasts&) = delete;

    void Show(const std::string& text, float seconds);
    // The message on screen now; empty when none is.
    std::string Current() const;
    size_t Waiting() const { return queue_.size(); }
    // Advances the one on screen by the real-time clock; once per frame.
    void Update();

private:
    struct Toast {
        std::string text;
        float seconds;
    };
    void Present(const Toast& toast);
    void Dismiss();

    EventLog& log_;
    std::deque<Toast> queue_;
    std::string current_;
    double endsAt_ = 0.0;  // real-time clock
    engine::Weak<engine::SceneObject> view_;
};

}  // namespace sdk
