// Timed input for scripted runs, one event per line:
//   FRAME swipe left|right|up|down    a finger drag of 300 px from the screen centre over 6 frames
//   FRAME tap X Y [KEY]               a press and release at pixel (X, Y), measured from the top
//                                     left, with KEY held through it (LeftShift) if given
//   FRAME tap NAME                    a press and release at the centre of the visible button or
//                                     text box NAME (which it focuses); NAME may hold spaces
//   FRAME key NAME                    a key press and release (Escape, Space, Left, A, ...); "back"
//                                     is the device's back key (Escape); NAME+NAME presses them
//                                     together (LeftControl+Z)
//   FRAME drag X0 Y0 X1 Y1 [KEY]      a press at the first pixel, moved to the second over 6
//                                     frames, and the release there; KEY held through it
//   FRAME scroll DY                   the mouse wheel turned by DY (up is positive)
//   FRAME type TEXT                   the text typed, one character a frame
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Input.h"

namespace app {

struct ScriptedInput {
    enum class Kind { Swipe, Tap, TapButton, Key, Drag, Scroll, Type };
    long frame = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 direction{0.f};  // swipe: a unit step, y up
    engine::Vec2 point{0.f};      // tap, drag: pixels from the top left
    engine::Vec2 to{0.f};         // drag: where it ends; scroll: the wheel's turn in y
    std::string button;           // tap by name
    std::vector<engine::Key> keys;
    std::optional<engine::Key> held;  // tap, drag: a modifier held from the press to the release
    std::string text;
};

struct InputScript {
    std::vector<ScriptedInput> events;
    std::string error;  // "FILE:LINE: what is wrong", when the script could not be read
};

InputScript ParseInputScript(const std::string& text, const std::string& fileName);
InputScript LoadInputScript(const std::string& path);

// A backend that plays a script over another one (headless or a window): on each frame it feeds
// the script's events after the platform's own. A button tapped by name is looked up when its
// frame comes; a name that no visible button has is logged as an error and remembered.
class ScriptedBackend : public engine::Backend {
public:
    // The centre of the topmost visible button of a name, in window pixels (y up), if any.
    using ButtonFinder = std::function<std::optional<engine::Vec2>(const std::string& name)>;

    ScriptedBackend(engine::Backend& inner, const InputScript& script, ButtonFinder findButton);

    // Plays `script` too, its frames counted from the start of the run like the first one's.
    void Add(const InputScript& script);

    // Names of buttons the script tapped that were not there, in script order.
    const std::vector<std::string>& MissingButtons() const { return missing_; }

    engine::FrameClock NextFrame(int targetFrameRate) override;
    void PollEvents(engine::Input& input) override;
    bool CloseRequested() const override { return inner_.CloseRequested(); }
    bool Paused() const override { return inner_.Paused(); }
    void BeginDraw(engine::Color background) override { inner_.BeginDraw(background); }
    void Present() override { inner_.Present(); }
    bool HasDisplay() const override { return inner_.HasDisplay(); }
    void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }
    bool OpensAppLinks() const override { return inner_.OpensAppLinks(); }
    bool CopyText(const std::string& text) override { return inner_.CopyText(text); }
    void KeepStoredData() override { inner_.KeepStoredData(); }

private:
    using Feed = std::function<void(engine::Input&)>;
    void At(long frame, Feed feed) { feeds_.emplace(frame, std::move(feed)); }
    void Schedule(const ScriptedInput& event);

    engine::Backend& inner_;
    ButtonFinder findButton_;
    long frame_ = 0;
    std::multimap<long, Feed> feeds_;
    std::vector<std::string> missing_;
};

}  // namespace app
