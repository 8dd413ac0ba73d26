#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace app {

namespace {
constexpr float kSwipeLength = 300.f;  // pixels
constexpr int kSwipeFrames = 6;        // longer than the swipe reader's minimum duration at 60 fps

bool ParseFloat(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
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
        if (verb == "type") {
            std::string rest;
            std::getline(words >> std::ws, rest);
            if (rest.empty()) return fail("type needs the text to type");
            event.kind = ScriptedInput::Kind::Type;
            event.text = rest;
            script.events.push_back(event);
            continue;
        }
        std::string a, b, c, d, extra;
        words >> a >> b >> c >> d >> extra;
        if (verb == "swipe") {
            auto direction = SwipeDirection(a);
            if (!direction || !b.empty()) return fail("swipe needs left, right, up or down");
            event.kind = ScriptedInput::Kind::Swipe;
            event.direction = *direction;
        } else if (verb == "tap") {
            if (!ParseFloat(a, event.point.x) || !ParseFloat(b, event.point.y) || !c.empty()) {
                return fail("tap needs two pixel coordinates X Y");
            }
            event.kind = ScriptedInput::Kind::Tap;
        } else if (verb == "drag") {
            if (!ParseFloat(a, event.point.x) || !ParseFloat(b, event.point.y) ||
                !ParseFloat(c, event.to.x) || !ParseFloat(d, event.to.y) || !extra.empty()) {
                return fail("drag needs four pixel coordinates X0 Y0 X1 Y1");
            }
            event.kind = ScriptedInput::Kind::Drag;
        } else if (verb == "scroll") {
            if (!ParseFloat(a, event.to.y) || !b.empty()) return fail("scroll needs an amount DY");
            event.kind = ScriptedInput::Kind::Scroll;
        } else if (verb == "key") {
            std::istringstream names(a);
            for (std::string name; std::getline(names, name, '+');)
                event.keys.push_back(engine::KeyFromName(name));
            const bool unknown = event.keys.empty() || std::find(event.keys.begin(), event.keys.end(),
                                                                 engine::Key::Unknown) != event.keys.end();
            if (unknown || !b.empty()) return fail("unknown key '" + a + "'");
            event.kind = ScriptedInput::Kind::Key;
        } else {
            return fail("unknown event '" + verb + "' (swipe, tap, drag, scroll, key or type)");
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
            case ScriptedInput::Kind::Drag: {
                const engine::Vec2 from(e.point.x, screen.y - e.point.y), to(e.to.x, screen.y - e.to.y);
                backend.At(e.frame, [from](Input& in) {
                    in.OnMouseMove(from);
                    in.OnMouseButton(MouseButton::Left, true);
                });
                for (int step = 1; step <= kSwipeFrames; ++step) {
                    const engine::Vec2 at = from + (to - from) * (float(step) / kSwipeFrames);
                    backend.At(e.frame + step, [at](Input& in) { in.OnMouseMove(at); });
                }
                backend.At(e.frame + kSwipeFrames + 1,
                           [](Input& in) { in.OnMouseButton(MouseButton::Left, false); });
                break;
            }
            case ScriptedInput::Kind::Scroll:
                backend.At(e.frame, [dy = e.to.y](Input& in) { in.OnScroll({0.f, dy}); });
                break;
            case ScriptedInput::Kind::Key:
                backend.At(e.frame, [keys = e.keys](Input& in) {
                    for (engine::Key key : keys) in.OnKey(key, true);
                });
                backend.At(e.frame + 1, [keys = e.keys](Input& in) {
                    for (engine::Key key : keys) in.OnKey(key, false);
                });
                break;
            case ScriptedInput::Kind::Type: {
                long frame = e.frame;
                for (const char ch : e.text) {
                    backend.At(frame++,
                               [ch](Input& in) { in.OnChar(char32_t(static_cast<unsigned char>(ch))); });
                }
                break;
            }
        }
    }
}

}  // namespace app
