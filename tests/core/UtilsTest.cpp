/*
 * Checks vibration by device level, colour conversion, random curve values and the questions about
 * touches, all on the desktop. Vibrations are observed through the debug lines that reach the log,
 * so a silent call counts as no vibration. Device settings and the Java bridge are put in place
 * after the engine is built and before Utils::Instance() is called, because that call creates the
 * vibration plugin. The touch tests share a fixture that feeds one touch per frame and decides
 * which finger is over a control.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "core/CoreHooks.h"
#include "core/Utils.h"
#include "engine/PointerOverUi.h"
#include "sdk/DesktopJavaBridge.h"
#include "sdk/Sdks.h"

namespace Orvo {
namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

// What each of the four vibrations reaches, in order Flash, Light, Medium, Heavy.
Strings VibrateAll(Utils& utils) {
    // The capture starts here, so lines logged while Utils was being created are not counted.
    LogCapture log;
    utils.VibrateFlash();
    utils.VibrateLight();
    utils.VibrateMedium();
    utils.VibrateHeavy();
    return log.Lines(LogLevel::Debug);
}

// Needs a live engine, since the current Sdks is dereferenced. The level is written before
// Instance() so that it already holds when Utils is set up.
Utils& UtilsOnSdkLevel(int level) {
    sdk::Sdks::Current()->settings.sdkLevel = level;
    return *Utils::Instance();
}

TEST(UtilsVibration, GradedOnNewDevicesThroughThePlugin) {
    engine::Engine engine({.seed = 1});
    // Level 26 is the lowest with graded vibration; the next test takes 25, the other side of the
    // boundary.
    Utils& utils = UtilsOnSdkLevel(26);
    EXPECT_TRUE(utils.VibrationCustomizable());
    EXPECT_EQ(VibrateAll(utils),
              (Strings{"Vibrate(10, 40)", "Vibrate(20, 40)", "Vibrate(40, 100)", "Vibrate(80, 255)"}));
}

TEST(UtilsVibration, OnSdkLevel25OnlyHeavyVibratesWithTheDefault) {
    engine::Engine engine({.seed = 1});
    Utils& utils = UtilsOnSdkLevel(25);
    EXPECT_FALSE(utils.VibrationCustomizable());
    // Four calls leave one line: Flash, Light and Medium do nothing here instead of falling back
    // to the default vibration.
    EXPECT_EQ(VibrateAll(utils), (Strings{"Default vibration"}));
}

TEST(UtilsVibration, SwitchedOffReachesNothing) {
    // One level from each side of the boundary, so neither the plugin path nor the default one
    // gets round the switch.
    for (int level : {25, 33}) {
        engine::Engine engine({.seed = 1});
        CoreHooks::Current().vibrationOn = [] { return false; };
        EXPECT_EQ(VibrateAll(UtilsOnSdkLevel(level)), Strings{}) << level;
    }
}

// A device whose plugin is missing: its creation throws, as Java does for an unknown class.
class BridgeWithoutPlugin : public sdk::DesktopJavaBridge {
public:
    using DesktopJavaBridge::DesktopJavaBridge;
    sdk::JavaObject CallStaticObject(const std::string& className, const std::string&,
                                     const sdk::JavaArgs&) override {
        throw sdk::JavaException("java.lang.ClassNotFoundException: " + className);
    }
};

TEST(UtilsVibration, WithoutThePluginCreationIsLoggedAndOnlyHeavyVibrates) {
    engine::Engine engine({.seed = 1});
    sdk::Sdks& sdks = *sdk::Sdks::Current();
    sdks.SetJavaBridge(std::make_unique<BridgeWithoutPlugin>(sdks.settings, sdks.ToastMessages()));
    // The capture has to be running before Instance(), as the error is logged during creation. The
    // exception does not get out of that call.
    LogCapture log;
    Utils& utils = *Utils::Instance();
    EXPECT_EQ(log.Lines(LogLevel::Error),
              Strings{"Vibration plugin unavailable: java.lang.ClassNotFoundException: "
                      "com.quorvine.utilslibrary.Utils"});
    EXPECT_EQ(VibrateAll(utils), (Strings{"Default vibration"}));
}

TEST(Utils, NoAppIsInstalledOnTheDesktop) {
    engine::Engine engine({.seed = 1});
    LogCapture log;
    EXPECT_FALSE(Utils::IsAppInstalled(""));
    EXPECT_FALSE(Utils::IsAppInstalled("com.example.other"));
    // No level is exempt: the question leaves not even a debug line.
    EXPECT_TRUE(log.entries.empty());
}

TEST(Utils, ColorFromUintReadsRgbAndIgnoresTheTopByte) {
    for (uint32_t top : {0x00u, 0x7Fu, 0xFFu}) {
        // For 0xFF8000 red is 255/255 = 1, green 128/255 = 0.50196 and blue 0. Alpha stays 1 even
        // when the top byte is 0.
        const engine::Color c = Utils::ColorFromUint(top << 24 | 0xFF8000u);
        EXPECT_FLOAT_EQ(c.r, 1.f);
        EXPECT_NEAR(c.g, 0.502f, 0.0005f);
        EXPECT_FLOAT_EQ(c.b, 0.f);
        EXPECT_FLOAT_EQ(c.a, 1.f);
    }
    EXPECT_EQ(Utils::ColorFromUint(0x0000FFu), engine::Color(0, 0, 1, 1));
}

TEST(Utils, RandomCurveValueStaysWithinTheKeysTimes) {
    engine::Engine engine({.seed = 3});
    // An empty curve gives 0, and a single key gives its own value.
    EXPECT_EQ(Utils::RandomCurveValue({}), 0.f);
    EXPECT_EQ(Utils::RandomCurveValue({{2.f, 7.f}}), 7.f);
    // Rising from 0 at t = 1 to 10 at t = 2, flat outside: values outside [0, 10] mean a time
    // outside the keys.
    const engine::AnimationCurve curve({{1.f, 0.f, 0.f, 10.f}, {2.f, 10.f, 10.f, 0.f}});
    // Each starts at the opposite end of the range, so the samples alone decide both.
    float low = 10.f, high = 0.f;
    for (int i = 0; i < 2000; ++i) {
        const float v = Utils::RandomCurveValue(curve);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0.f);
    // The curve climbs 10 per unit of time, so values below 0.1 come from the first hundredth of
    // the span. Evenly spread times would put about 20 of the 2000 samples there, and the fixed
    // seed makes the outcome repeatable.
    EXPECT_LT(low, 0.1f);
    EXPECT_LE(high, 10.f);
    EXPECT_GT(high, 9.9f);
}

class UtilsTouch : public ::testing::Test {
protected:
    void SetUp() override {
        // The control test is a global setting and this one captures the fixture, so TearDown has
        // to put the previous one back.
        previousTest_ =
            engine::SetPointerOverControlTest([this](int finger) { return finger == overUiFinger; });
    }
    void TearDown() override { engine::SetPointerOverControlTest(previousTest_); }
    // One frame in which the first finger is in `phase`.
    void Frame(int finger, engine::TouchPhase phase) {
        // The touch is reported before the step, so the questions asked afterwards concern the
        // frame it belongs to.
        engine.input.OnTouch(finger, phase, {30, 40});
        engine.Step(1.f / 60.f);
    }
    struct Answers {
        bool tapped, hold, released;
        bool operator==(const Answers&) const = default;
    };
    static Answers Ask() { return {Utils::NonUITapped(), Utils::NonUIHold(), Utils::TouchReleased()}; }

    engine::Engine engine{{.seed = 1}};
    // No test touches with finger -1, so by default no touch is over a control.
    int overUiFinger = -1;

private:
    engine::PointerOverControlTest previousTest_;
};

TEST_F(UtilsTouch, AnswersFollowTheFirstTouchsPhase) {
    engine.Step(1.f / 60.f);
    EXPECT_EQ(Ask(), (Answers{false, false, false}));
    EXPECT_EQ(Utils::TouchPosition(), engine::Vec2(0, 0));
    Frame(0, engine::TouchPhase::Began);
    // The first frame of a touch is both a tap and a hold; later frames are only a hold.
    EXPECT_EQ(Ask(), (Answers{true, true, false}));
    EXPECT_EQ(Utils::TouchPosition(), engine::Vec2(30, 40));
    Frame(0, engine::TouchPhase::Moved);
    EXPECT_EQ(Ask(), (Answers{false, true, false}));
    Frame(0, engine::TouchPhase::Ended);
    EXPECT_EQ(Ask(), (Answers{false, false, true}));
}

TEST_F(UtilsTouch, ATouchOverAControlIsNeitherTapNorHoldButIsReleased) {
    overUiFinger = 3;
    // A finger number other than 0 shows that the control test is asked about the touch's own
    // finger and not its index.
    Frame(3, engine::TouchPhase::Began);
    EXPECT_EQ(Ask(), (Answers{false, false, false}));
    Frame(3, engine::TouchPhase::Canceled);
    // Cancelling counts as a release just as ending does, and a release is reported even over a
    // control.
    EXPECT_EQ(Ask(), (Answers{false, false, true}));
}

}  // namespace
}  // namespace Orvo
