/*
 * Turns the lines of an input script into timed events, then plays them as mouse, wheel, key and
 * character input. ParseInputScript checks the whole text first and gives back either events or
 * one error. ScriptedBackend breaks each event into small feeds filed by frame number, such as a
 * press, some moves and a release. NextFrame advances the frame count and PollEvents then runs the
 * feeds of that frame, so the two must be called in turn, once each per frame.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace app {

namespace {
constexpr float kSwipeLength = 300.f;  // pixels
constexpr int kSwipeFrames = 6;        // longer than the swipe reader's minimum duration at 60 fps

// True only when the whole text is a number: empty text and "12px" both fail. A failed read may
// still have changed `out` ("12px" leaves 12 in it).
bool ParseFloat(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// An optional key held through a tap or drag; false for a name that is no key.
bool Modifier(const std::string& name, std::optional<engine::Key>& held) {
    // The key is optional, so no name counts as success and `held` stays unset.
    if (name.empty()) return true;
    const engine::Key key = engine::KeyFromName(name);
    if (key == engine::Key::Unknown) return false;
    held = key;
    return true;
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
        // The first bad line ends the reading. Events from earlier lines are dropped, so the
        // caller never gets part of a script, and `number` counts blank and comment lines too, to
        // match the file.
        auto fail = [&](const std::string& why) {
            script.events.clear();
            script.error = fileName + ":" + std::to_string(number) + ": " + why;
            return script;
        };
        ScriptedInput event;
        // The whole word must be a number, so "12x" fails, and one too large for a long fails
        // through `ec`. Frame 0 is refused because NextFrame counts up before the first poll,
        // which makes 1 the first frame played.
        auto [end, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), event.frame);
        if (ec != std::errc() || end != frameText.data() + frameText.size() || event.frame < 1) {
            return fail("'" + frameText + "' is not a frame number (1 or more)");
        }
        words >> verb;
        if (verb == "type") {
            std::string rest;
            // Takes the line from its first non-blank character, so spaces inside and at the end
            // of the text are typed too.
            std::getline(words >> std::ws, rest);
            if (rest.empty()) return fail("type needs the text to type");
            event.kind = ScriptedInput::Kind::Type;
            event.text = rest;
            script.events.push_back(event);
            continue;
        }
        std::string rest;
        std::getline(words >> std::ws, rest);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        std::istringstream args(rest);
        std::string a, b, c, d, extra;
        // Missing words leave their strings empty, and the checks below count arguments by that: a
        // non-empty `b` is one too many for a swipe, a non-empty `d` one too many for a tap.
        args >> a >> b >> c >> d >> extra;
        if (verb == "swipe") {
            auto direction = SwipeDirection(a);
            if (!direction || !b.empty()) return fail("swipe needs left, right, up or down");
            event.kind = ScriptedInput::Kind::Swipe;
            event.direction = *direction;
        } else if (verb == "tap") {
            // The first word decides: "tap 270 480" gives a point, "tap Decor Button" a name. A
            // name whose first word reads as a number is therefore taken for coordinates, and a
            // bare "tap" falls through to the error.
            if (!a.empty() && !ParseFloat(a, event.point.x)) {
                event.kind = ScriptedInput::Kind::TapButton;
                event.button = rest;  // a name may hold spaces ("Decor Button")
            } else if (!ParseFloat(a, event.point.x) || !ParseFloat(b, event.point.y) || !d.empty() ||
                       !Modifier(c, event.held)) {
                return fail("tap needs two pixel coordinates X Y and maybe a key held, or a button's name");
            } else {
                event.kind = ScriptedInput::Kind::Tap;
            }
        } else if (verb == "drag") {
            // Five words were read at most, so a sixth shows only as input left in `args`.
            // Trailing spaces were cut above and cannot pass for one.
            if (!ParseFloat(a, event.point.x) || !ParseFloat(b, event.point.y) ||
                !ParseFloat(c, event.to.x) || !ParseFloat(d, event.to.y) || !Modifier(extra, event.held) ||
                !(args >> std::ws).eof()) {
                return fail("drag needs four pixel coordinates X0 Y0 X1 Y1 and maybe a key held");
            }
            event.kind = ScriptedInput::Kind::Drag;
        } else if (verb == "scroll") {
            if (!ParseFloat(a, event.to.y) || !b.empty()) return fail("scroll needs an amount DY");
            event.kind = ScriptedInput::Kind::Scroll;
        } else if (verb == "key") {
            // "LeftControl+Z" becomes two keys in the written order. One unknown name refuses the
            // whole line, and so does a missing argument, which leaves `keys` empty.
            std::istringstream names(a);
            for (std::string name; std::getline(names, name, '+');) {
                event.keys.push_back(name == "back" ? engine::Key::Escape : engine::KeyFromName(name));
            }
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

// A file that cannot be opened has no line to name, so the error holds only the path. An empty
// file is no error and gives no events.
InputScript LoadInputScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {{}, path + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), path);
}

// `inner` is kept by reference and must outlive this backend. The script is only read here: its
// events are copied into the feeds.
ScriptedBackend::ScriptedBackend(engine::Backend& inner, const InputScript& script, ButtonFinder findButton)
    : inner_(inner), findButton_(std::move(findButton)) {
    Add(script);
}

// An event's frame must not have been polled yet, because PollEvents looks up the current frame
// only and never goes back.
void ScriptedBackend::Add(const InputScript& script) {
    for (const ScriptedInput& e : script.events) Schedule(e);
}

engine::FrameClock ScriptedBackend::NextFrame(int targetFrameRate) {
    ++frame_;
    return inner_.NextFrame(targetFrameRate);
}

void ScriptedBackend::PollEvents(engine::Input& input) {
    inner_.PollEvents(input);
    // A feed may schedule more for later frames; this frame's are taken out first.
    std::vector<Feed> now;
    // Feeds of one frame come out in the order they were filed, which Schedule relies on to put a
    // held key down before the mouse press.
    auto [first, last] = feeds_.equal_range(frame_);
    for (auto it = first; it != last; ++it) now.push_back(std::move(it->second));
    feeds_.erase(first, last);
    for (Feed& feed : now) feed(input);
}

void ScriptedBackend::Schedule(const ScriptedInput& e) {
    using engine::Input;
    using engine::MouseButton;
    // A tap at frame 10 releases the mouse at 11 and the key at 12; a drag releases them at 17 and
    // 18. Changing the release frames below means changing `last` too.
    if (e.held) {
        // Down before the press, up the frame after the release.
        const long last = e.frame + (e.kind == ScriptedInput::Kind::Drag ? kSwipeFrames + 2 : 2);
        At(e.frame, [key = *e.held](Input& in) { in.OnKey(key, true); });
        At(last, [key = *e.held](Input& in) { in.OnKey(key, false); });
    }
    switch (e.kind) {
        case ScriptedInput::Kind::Swipe: {
            // The screen size is read when the feed runs, not when it is filed, so the swipe
            // starts from the centre of the screen as it is then.
            At(e.frame, [](Input& in) {
                in.OnMouseMove(in.ScreenSize() * 0.5f);
                in.OnMouseButton(MouseButton::Left, true);
            });
            for (int step = 1; step <= kSwipeFrames; ++step) {
                // Steps of 50 pixels: 50 after the first frame, 300 after the sixth.
                const engine::Vec2 offset = e.direction * (kSwipeLength * float(step) / kSwipeFrames);
                At(e.frame + step, [offset](Input& in) { in.OnMouseMove(in.ScreenSize() * 0.5f + offset); });
            }
            // One frame after the last move, so the full length is reached with the button still
            // down.
            At(e.frame + kSwipeFrames + 1, [](Input& in) { in.OnMouseButton(MouseButton::Left, false); });
            break;
        }
        case ScriptedInput::Kind::Tap:
            At(e.frame, [point = e.point](Input& in) {
                // Script pixels count down from the top but Input counts up from the bottom: y 100
                // on a screen 960 high becomes 860.
                in.OnMouseMove({point.x, in.ScreenSize().y - point.y});
                in.OnMouseButton(MouseButton::Left, true);
            });
            At(e.frame + 1, [](Input& in) { in.OnMouseButton(MouseButton::Left, false); });
            break;
        case ScriptedInput::Kind::TapButton:
            At(e.frame, [this, frame = e.frame, name = e.button](Input& in) {
                // An absent finder counts as a button not found. The position found is already y
                // up, so it is not flipped as a tap's point is.
                const std::optional<engine::Vec2> at = findButton_ ? findButton_(name) : std::nullopt;
                if (!at) {
                    engine::Log::Error(
                        engine::Format("Frame {0}: no visible button named '{1}' to tap", frame, name));
                    missing_.push_back(name);
                    return;
                }
                in.OnMouseMove(*at);
                in.OnMouseButton(MouseButton::Left, true);
                // Filed only once the press has happened, so a missing button leaves no stray
                // release behind.
                At(frame + 1, [](Input& next) { next.OnMouseButton(MouseButton::Left, false); });
            });
            break;
        case ScriptedInput::Kind::Key:
            // Keys pressed together go down in one frame and up in the next, so a combination is
            // held whole for the frame of its press.
            At(e.frame, [keys = e.keys](Input& in) {
                for (engine::Key key : keys) in.OnKey(key, true);
            });
            At(e.frame + 1, [keys = e.keys](Input& in) {
                for (engine::Key key : keys) in.OnKey(key, false);
            });
            break;
        case ScriptedInput::Kind::Drag:
            At(e.frame, [from = e.point](Input& in) {
                in.OnMouseMove({from.x, in.ScreenSize().y - from.y});
                in.OnMouseButton(MouseButton::Left, true);
            });
            for (int step = 1; step <= kSwipeFrames; ++step) {
                // Goes a sixth of the way each frame: from x 100 to 400 it passes 150, 200 and so
                // on, and the sixth step lands on the end point.
                const engine::Vec2 at = e.point + (e.to - e.point) * (float(step) / kSwipeFrames);
                At(e.frame + step, [at](Input& in) { in.OnMouseMove({at.x, in.ScreenSize().y - at.y}); });
            }
            At(e.frame + kSwipeFrames + 1, [](Input& in) { in.OnMouseButton(MouseButton::Left, false); });
            break;
        case ScriptedInput::Kind::Scroll:
            At(e.frame, [dy = e.to.y](Input& in) { in.OnScroll({0.f, dy}); });
            break;
        case ScriptedInput::Kind::Type: {
            long frame = e.frame;
            for (const char ch : e.text) {
                // "abc" at frame 5 arrives at frames 5, 6 and 7, so later events should leave room
                // for the text's length if they must follow it.
                At(frame++, [ch](Input& in) { in.OnChar(char32_t(static_cast<unsigned char>(ch))); });
            }
            break;
        }
    }
}

}  // namespace app
