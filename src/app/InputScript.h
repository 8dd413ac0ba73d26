// Timed input for scripted runs, one event per line:
//   FRAME swipe left|right|up|down    a finger drag of 300 px from the screen centre over 6 frames
//   FRAME tap X Y                     a press and release at pixel (X, Y), measured from the top left
//   FRAME key NAME                    a key press and release (Escape, Space, Left, A, ...);
//                                     NAME+NAME presses them together (LeftControl+Z)
//   FRAME drag X0 Y0 X1 Y1            a press at the first pixel, moved to the second over 6
//                                     frames, and the release there
//   FRAME scroll DY                   the mouse wheel turned by DY (up is positive)
//   FRAME type TEXT                   the text typed, one character a frame
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "platform/HeadlessBackend.h"

namespace app {

struct ScriptedInput {
    enum class Kind { Swipe, Tap, Key, Drag, Scroll, Type };
    long frame = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 direction{0.f};  // swipe: a unit step, y up
    engine::Vec2 point{0.f};      // tap, drag: pixels from the top left
    engine::Vec2 to{0.f};         // drag: where it ends; scroll: the wheel's turn in y
    std::vector<engine::Key> keys;
    std::string text;
};

struct InputScript {
    std::vector<ScriptedInput> events;
    std::string error;  // "FILE:LINE: what is wrong", when the script could not be read
};

InputScript ParseInputScript(const std::string& text, const std::string& fileName);
InputScript LoadInputScript(const std::string& path);

// Queues the script's raw events on the headless backend, for its screen.
void ScheduleInput(const InputScript& script, platform::HeadlessBackend& backend);

}  // namespace app
