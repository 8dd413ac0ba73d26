#include "app/InputScript.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

namespace {
constexpr float kSwipeLength = 300.f;  // pixels
constexpr int kSwipeFrames = 6;        // longer than the swipe reader's minimum duration at 60 fps

// strtof rather than from_chars, which the browser build's standard library lacks for floats.
bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

std::optional<engine::Vec2> SwipeDirection(const std::string& word) {
    if (word == "left") return engine::Vec2(-1, 0);
    if (word == "right") return engine::Vec2(1, 0);
    if (word == "up") return engine::Vec2(0, 1);
    if (word == "down") return engine::Vec2(0, -1);
    return std::nullopt;
}
}  // namespace

InputScript ParseInputScript(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string frameText, verb;
        if (!(words >> frameText) || frameText[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            script.events.clear();
            script.error = fileName + ":" + std::to_string(number) + ": " + why;
            return script;
        };
        ScriptedInput event;
        auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), event.frame);
        if (ec != std::errc() || end != frameText.data() + frameText.size() || event.frame < 1) {
            return fail("'" + frameText + "' is not a frame number (1 or more)");
        }
        words >> verb;
        std::string a, b, extra;
        words >> a >> b >> extra;
        if (verb == "swipe") {
            auto direction = SwipeDirection(a);
            if (!direction || !b.empty()) return fail("swipe needs left, right, up or down");
            event.kind = ScriptedInput::Kind::Swipe;
            event.direction = *direction;
        } else if (verb == "tap") {
            if (!ParseFloat(a, event.point.x) || !ParseFloat(b, event.point.y) || !extra.empty()) {
                return fail("tap needs two pixel coordinates X Y");
            }
            event.kind = ScriptedInput::Kind::Tap;
        } else if (verb == "key") {
            event.key = engine::KeyFromName(a);
            if (event.key == engine::Key::Unknown || !b.empty()) return fail("unknown key '" + a + "'");
            event.kind = ScriptedInput::Kind::Key;
        } else {
            return fail("unknown event '" + verb + "' (swipe, tap or key)");
        }
        script.events.push_back(event);
    }
    return script;
}

InputScript LoadInputScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {{}, path + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), path);
}

void ScheduleInput(const InputScript& script, platform::HeadlessBackend& backend) {
    const engine::Vec2 screen = backend.Screen();
    using engine::Input;
    using engine::MouseButton;
    for (const ScriptedInput& e : script.events) {
        switch (e.kind) {
            case ScriptedInput::Kind::Swipe: {
                const engine::Vec2 start = screen * 0.5f;
                backend.At(e.frame, [start](Input& in) {
                    in.OnMouseMove(start);
                    in.OnMouseButton(MouseButton::Left, true);
                });
                for (int step = 1; step <= kSwipeFrames; ++step) {
                    const engine::Vec2 at = start + e.direction * (kSwipeLength * float(step) / kSwipeFrames);
                    backend.At(e.frame + step, [at](Input& in) { in.OnMouseMove(at); });
                }
                backend.At(e.frame + kSwipeFrames + 1,
                           [](Input& in) { in.OnMouseButton(MouseButton::Left, false); });
                break;
            }
            case ScriptedInput::Kind::Tap: {
                const engine::Vec2 at(e.point.x, screen.y - e.point.y);
                backend.At(e.frame, [at](Input& in) {
                    in.OnMouseMove(at);
                    in.OnMouseButton(MouseButton::Left, true);
                });
                backend.At(e.frame + 1, [](Input& in) { in.OnMouseButton(MouseButton::Left, false); });
                break;
            }
            case ScriptedInput::Kind::Key:
                backend.At(e.frame, [key = e.key](Input& in) { in.OnKey(key, true); });
                backend.At(e.frame + 1, [key = e.key](Input& in) { in.OnKey(key, false); });
                break;
        }
    }
}

}  // namespace app
