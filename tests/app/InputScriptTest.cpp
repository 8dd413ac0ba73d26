#include <gtest/gtest.h>

#include <vector>

#include "app/InputScript.h"
#include "engine/Engine.h"

namespace app {
namespace {

TEST(InputScript, ReadsEveryKindOfEvent) {
    const InputScript s =
        ParseInputScript("# a comment\n10 swipe left\n\n20 tap 540 100\n30 key Escape\n", "x.txt");
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0].frame, 10);
    EXPECT_EQ(s.events[0].direction, engine::Vec2(-1, 0));
    EXPECT_EQ(s.events[1].point, engine::Vec2(540, 100));
    EXPECT_EQ(s.events[2].keys, std::vector<engine::Key>{engine::Key::Escape});
}

TEST(InputScript, NamesTheFileAndLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"ten swipe left", "x.txt:1: 'ten' is not a frame number (1 or more)"},
        {"1 swipe north", "x.txt:1: swipe needs left, right, up or down"},
        {"1 tap 5", "x.txt:1: tap needs two pixel coordinates X Y"},
        {"1 key Hyper", "x.txt:1: unknown key 'Hyper'"},
        {"\n\n1 jump", "x.txt:3: unknown event 'jump' (swipe, tap, drag, scroll, key or type)"},
        {"1 drag 1 2 3", "x.txt:1: drag needs four pixel coordinates X0 Y0 X1 Y1"},
        {"1 key LeftControl+Hyper", "x.txt:1: unknown key 'LeftControl+Hyper'"},
        {"1 type", "x.txt:1: type needs the text to type"},
    };
    for (auto [text, error] : cases) {
        const InputScript s = ParseInputScript(text, "x.txt");
        EXPECT_EQ(s.error, error);
        EXPECT_TRUE(s.events.empty());
    }
    EXPECT_EQ(LoadInputScript("/nonexistent/in.txt").error, "/nonexistent/in.txt: cannot be read");
}

TEST(InputScript, ASwipeIsADragOfOneFingerAndATapIsMeasuredFromTheTop) {
    engine::Engine engine({.seed = 1});
    platform::HeadlessBackend backend({540, 960});
    ScheduleInput(ParseInputScript("1 swipe up\n20 tap 100 60\n", "x"), backend);
    std::vector<engine::TouchPhase> phases;
    engine::Vec2 last{0.f}, tap{0.f};
    for (int frame = 1; frame <= 22; ++frame) {
        backend.PollEvents(engine.input);
        engine.Step(backend.NextFrame(60));
        if (engine.input.TouchCount() == 0) continue;
        const engine::Touch& t = engine.input.GetTouch(0);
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

}  // namespace
}  // namespace app
