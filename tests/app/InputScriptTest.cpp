/*
 * Tests input scripts from text to touches. The first two tests parse scripts and check the events
 * or the error text. The others wrap a headless backend of 540 by 960 in a ScriptedBackend and
 * step an engine frame by frame, reading back what its input reports. The script's frame count
 * advances in NextFrame, so the order of NextFrame and PollEvents in a loop decides on which pass
 * an event shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LogCapture.h"
#include "app/InputScript.h"
#include "engine/Engine.h"
#include "platform/HeadlessBackend.h"

namespace app {
namespace {

// One script holds the event kinds and their variants; the checks below go by index, in script
// order. The comment and the blank line produce no event, which leaves 13.
TEST(InputScript, ReadsEveryKindOfEvent) {
    const InputScript s = ParseInputScript(
        "# a comment\n10 swipe left\n\n20 tap 540 100\n30 key Escape\n40 tap nextButton\n"
        "50 key back\n60 key LeftControl+Z\n70 drag 1 2 30 40\n80 scroll -2\n90 type 12.5\n"
        "100 tap Decor Button \n110 key RightControl+LeftShift+Z\n120 drag 1 2 3 4 LeftShift\n"
        "130 tap 5 6 RightShift\n",
        "x.txt");
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.events.size(), 13u);
    EXPECT_EQ(s.events[0].frame, 10);
    // Left is negative x.
    EXPECT_EQ(s.events[0].direction, engine::Vec2(-1, 0));
    EXPECT_EQ(s.events[1].point, engine::Vec2(540, 100));
    using Keys = std::vector<engine::Key>;
    EXPECT_EQ(s.events[2].keys, Keys{engine::Key::Escape});
    // A tap followed by something other than coordinates names a button.
    EXPECT_EQ(s.events[3].kind, ScriptedInput::Kind::TapButton);
    EXPECT_EQ(s.events[3].button, "nextButton");
    // "back" is another name for Escape.
    EXPECT_EQ(s.events[4].keys, Keys{engine::Key::Escape});
    // Keys joined by + are kept in the order written.
    EXPECT_EQ(s.events[5].keys, (Keys{engine::Key::LeftControl, engine::Key::Z}));
    EXPECT_EQ(s.events[6].to, engine::Vec2(30, 40));
    // The scroll amount travels in the y of the event's end point.
    EXPECT_EQ(s.events[7].to.y, -2.f);
    EXPECT_EQ(s.events[8].text, "12.5");
    EXPECT_EQ(s.events[9].button, "Decor Button");  // a name with a space, trailing blanks dropped
    EXPECT_EQ(s.events[10].keys, (Keys{engine::Key::RightControl, engine::Key::LeftShift, engine::Key::Z}));
    // A drag without a key after its coordinates holds none; the one at index 11 names LeftShift.
    EXPECT_FALSE(s.events[6].held);
    EXPECT_EQ(s.events[11].held, engine::Key::LeftShift);
    EXPECT_EQ(s.events[11].to, engine::Vec2(3, 4));
    // Two numbers and a key still make a tap at a point, unlike "Decor Button", which is read as a
    // name.
    EXPECT_EQ(s.events[12].kind, ScriptedInput::Kind::Tap);
    EXPECT_EQ(s.events[12].held, engine::Key::RightShift);
}

TEST(InputScript, NamesTheFileAndLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"ten swipe left", "x.txt:1: 'ten' is not a frame number (1 or more)"},
        {"1 swipe north", "x.txt:1: swipe needs left, right, up or down"},
        {"1 tap 5", "x.txt:1: tap needs two pixel coordinates X Y and maybe a key held, or a button's name"},
        {"1 tap 5 6 Hyper",
         "x.txt:1: tap needs two pixel coordinates X Y and maybe a key held, or a button's name"},
        {"1 key Hyper", "x.txt:1: unknown key 'Hyper'"},
        {"\n\n1 jump", "x.txt:3: unknown event 'jump' (swipe, tap, drag, scroll, key or type)"},
        {"1 drag 1 2 3", "x.txt:1: drag needs four pixel coordinates X0 Y0 X1 Y1 and maybe a key held"},
        {"1 drag 1 2 3 4 LeftShift Z",
         "x.txt:1: drag needs four pixel coordinates X0 Y0 X1 Y1 and maybe a key held"},
        {"1 key LeftControl+Hyper", "x.txt:1: unknown key 'LeftControl+Hyper'"},
        {"1 type", "x.txt:1: type needs the text to type"},
    };
    for (auto [text, error] : cases) {
        const InputScript s = ParseInputScript(text, "x.txt");
        EXPECT_EQ(s.error, error);
        // A script with a mistake yields no events along with its error.
        EXPECT_TRUE(s.events.empty());
    }
    // A file that cannot be read uses the same error field, but has no line to name.
    EXPECT_EQ(LoadInputScript("/nonexistent/in.txt").error, "/nonexistent/in.txt: cannot be read");
}

TEST(InputScript, AKeyGivenWithATapIsHeldFromThePressToAfterTheRelease) {
    engine::Engine engine({.seed = 1});
    platform::HeadlessBackend headless({540, 960});
    // The empty last argument gives no way to find buttons, which is enough for a script that taps
    // by coordinates.
    ScriptedBackend backend(headless, ParseInputScript("2 tap 100 60 LeftShift\n", "x"), {});
    std::vector<std::pair<bool, bool>> frames;  // shift held, mouse held
    for (int frame = 1; frame <= 5; ++frame) {
        // Polling comes before NextFrame here, so the tap of script frame 2 arrives on the third
        // pass.
        backend.PollEvents(engine.input);
        engine.Step(backend.NextFrame(60));
        frames.emplace_back(engine.input.GetKey(engine::Key::LeftShift),
                            engine.input.GetMouseButton(engine::MouseButton::Left));
    }
    // Third pass: shift and mouse go down together. Fourth: the mouse is up while shift is still
    // held. Fifth: both are up. Code that reads the key on the release therefore still sees it.
    EXPECT_EQ(frames, (std::vector<std::pair<bool, bool>>{
                          {false, false}, {false, false}, {true, true}, {true, false}, {false, false}}));
}

// Touch positions count y from the bottom: the tap at 60 from the top of a 960 high screen arrives
// at 960 - 60 = 900. The upward swipe ends at (270, 780), 300 above the centre of the screen.
TEST(InputScript, ASwipeIsADragOfOneFingerAndATapIsMeasuredFromTheTop) {
    engine::Engine engine({.seed = 1});
    platform::HeadlessBackend headless({540, 960});
    ScriptedBackend backend(headless, ParseInputScript("1 swipe up\n20 tap 100 60\n", "x"), {});
    std::vector<engine::TouchPhase> phases;
    engine::Vec2 last{0.f}, tap{0.f};
    for (int frame = 1; frame <= 22; ++frame) {
        backend.PollEvents(engine.input);
        engine.Step(backend.NextFrame(60));
        // GetTouch(0) needs a touch to be there, and most passes between the swipe and the tap
        // have none.
        if (engine.input.TouchCount() == 0) continue;
        const engine::Touch& t = engine.input.GetTouch(0);
        // The swipe's 8 touch frames are over well before pass 20, so this split keeps the two
        // gestures apart.
        if (frame < 20) {
            phases.push_back(t.phase);
            last = t.position;
        } else if (t.phase == engine::TouchPhase::Began) {
            tap = t.position;
        }
    }
    ASSERT_EQ(phases.size(), 8u);
    EXPECT_EQ(phases.front(), engine::TouchPhase::Began);
    EXPECT_EQ(phases[3], engine::TouchPhase::Moved);
    EXPECT_EQ(phases.back(), engine::TouchPhase::Ended);
    EXPECT_EQ(last, engine::Vec2(270, 780));
    EXPECT_EQ(tap, engine::Vec2(100, 900));
}

// The finder passed to the backend records the names it is asked for. It knows only "Next", so the
// tap on "Gone" must produce no touch, one error in the log and one entry in MissingButtons.
TEST(InputScript, AButtonIsTappedWhereItIsWhenItsFrameComesAndAMissingOneIsLogged) {
    engine::Engine engine({.seed = 1});
    platform::HeadlessBackend headless({540, 960});
    std::vector<std::string> asked;
    ScriptedBackend backend(headless, ParseInputScript("3 tap Next\n5 tap Gone\n", "x"),
                            [&](const std::string& name) -> std::optional<engine::Vec2> {
                                asked.push_back(name);
                                if (name == "Next") return engine::Vec2(200, 300);
                                return std::nullopt;
                            });
    LogCapture log;
    std::vector<std::pair<int, engine::TouchPhase>> touches;
    for (int frame = 1; frame <= 6; ++frame) {
        // Advancing the clock before polling makes the loop's frame equal the script's: the tap
        // written for frame 3 begins in pass 3.
        const engine::FrameClock clock = backend.NextFrame(60);  // the order Engine::Run keeps
        backend.PollEvents(engine.input);
        engine.Step(clock);
        for (const engine::Touch& t : engine.input.Touches()) touches.emplace_back(frame, t.phase);
        if (frame == 3) {
            // The finder's point is used as it is, without the flip from the top that written
            // coordinates get.
            EXPECT_EQ(engine.input.GetTouch(0).position, engine::Vec2(200, 300));
        }
    }
    // One question per tap shows that a button is not looked up again for its release, nor a
    // missing one retried.
    EXPECT_EQ(asked, (std::vector<std::string>{"Next", "Gone"}));
    // Both touches belong to "Next", pressed in frame 3 and released in frame 4.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0], std::pair(3, engine::TouchPhase::Began));
    EXPECT_EQ(touches[1], std::pair(4, engine::TouchPhase::Ended));
    EXPECT_EQ(backend.MissingButtons(), std::vector<std::string>{"Gone"});
    const auto errors = log.Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Gone'"), std::string::npos);
}

}  // namespace
}  // namespace app
