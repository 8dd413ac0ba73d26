/*
 * Turns the argument list into either a filled Options or one error message. ParseOptions walks
 * the arguments once from left to right and checks each value as it is read. Rules between options
 * come after the loop, so the order on the command line does not matter to them. The first problem
 * ends the parse with empty options, and a repeated option overwrites its earlier value.
 */
#include "app/Options.h"

#include <charconv>

namespace app {

namespace {
// The whole text must be the number: "12" passes, while "12x", " 12" and "" fail. A failed call
// may still have written to out, as "12x" does, so callers must drop the result on false.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

const char* Usage() {
    return "usage: orvo [--headless] [--frames N] [--data-dir DIR] [--seed N] [--window WxH]"
           " [--analytics available|unavailable|never] [--scene NAME] [--screenshot FILE] [--level FILE]"
           " [--theme NAME] [--input FILE] [--dump-state FILE [--dump-every N]] [--editor] [--soak LEVELS]";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the option's value, so the loop does not read it as an option. It takes
        // whatever follows, even another option's name, and fails only at the end of the list.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return {{}, "--frames needs a count"};
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return {{}, "--data-dir needs a folder"};
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return {{}, "--seed needs a whole number"};
        } else if (a == "--window") {
            // For "540x960" x is 3, so the two sides are "540" and "960". A missing value is
            // treated like one without an "x".
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.windowWidth) ||
                !ParseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth <= 0 || o.windowHeight <= 0) {
                return {{}, "--window needs WIDTHxHEIGHT, e.g. 540x960"};
            }
        } else if (a == "--analytics") {
            const auto check = value(v) ? sdk::AnalyticsCheckFromName(v) : std::nullopt;
            if (!check) return {{}, "--analytics needs available, unavailable or never"};
            o.analytics = *check;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return {{}, "--scene needs a scene name"};
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return {{}, "--screenshot needs a file name"};
        } else if (a == "--level") {
            if (!value(o.levelFile) || o.levelFile.empty()) return {{}, "--level needs a level file"};
        } else if (a == "--theme") {
            if (!value(o.theme) || o.theme.empty()) return {{}, "--theme needs a theme name"};
        } else if (a == "--input") {
            if (!value(o.input) || o.input.empty()) return {{}, "--input needs a script file"};
        } else if (a == "--dump-state") {
            if (!value(o.dumpState) || o.dumpState.empty()) return {{}, "--dump-state needs a file"};
        } else if (a == "--dump-every") {
            if (!value(v) || !ParseNumber(v, o.dumpEvery) || o.dumpEvery < 1)
                return {{}, "--dump-every needs a count of frames"};
        } else if (a == "--soak") {
            if (!value(v) || !ParseNumber(v, o.soak) || o.soak < 1)
                return {{}, "--soak needs a count of levels"};
        } else {
            return {{}, "unknown option " + a};
        }
    }
    if (o.editor && !o.scene.empty()) return {{}, "--editor and --scene each choose what opens; give one"};
    // Zero can only mean that --dump-every was left out, since the loop refuses counts below 1.
    if (o.dumpEvery && o.dumpState.empty()) return {{}, "--dump-every needs --dump-state FILE to write into"};
    if (!o.screenshot.empty() && o.headless) return {{}, "--screenshot needs a display, not --headless"};
    if (!o.screenshot.empty() && o.frames <= 0)
        return {{}, "--screenshot needs --frames N to know which frame"};
    if (o.soak && !o.headless) return {{}, "--soak needs --headless"};
    // The default of -1 marks --frames as not given, so even "--frames 0" conflicts here.
    if (o.soak && (!o.input.empty() || o.editor || !o.scene.empty() || o.frames >= 0))
        return {{}, "--soak plays the game by itself; leave out --input, --editor, --scene and --frames"};
    return {o, {}};
}

}  // namespace app
