/*
 * Hands argument lists, without a program name, to ParseOptions and inspects what comes back. The
 * result carries either options or an error text, so tests check that options is set before
 * reading a field, or expect it empty for a bad list. Beyond single values, the tests fix which
 * options depend on each other and which exclude each other. Parsing is all that happens here:
 * none of the named files has to exist.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(Options, ReadsEveryOption) {
    auto r = app::ParseOptions({"--headless", "--frames", "12", "--data-dir", "/tmp/x", "--seed", "42",
                                "--window", "720x1280", "--level", "a/lv003.json", "--theme", "snow"});
    // Fatal, because reading a field through an empty optional is undefined; the parser's error is
    // printed instead.
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->windowWidth, 720);
    EXPECT_EQ(r.options->windowHeight, 1280);
    EXPECT_EQ(r.options->levelFile, "a/lv003.json");
    EXPECT_EQ(r.options->theme, "snow");
}

TEST(Options, RejectsWhatItDoesNotKnow) {
    // Covers an unknown name, values missing at the end of the list, text where a number belongs,
    // a size without its height and a negative seed. "0x5" is refused as a window 0 wide and 5
    // high.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--frames"},     {"--frames", "ten"}, {"--window", "720"},
        {"--window", "0x5"}, {"--seed", "-1"}, {"--level"},         {"--theme"},
    };
    for (const auto& args : bad) {
        auto r = app::ParseOptions(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(Options, AnalyticsCheckAnswer) {
    // Leaving the option out gives the same answer as asking for "available".
    EXPECT_EQ(app::ParseOptions({}).options->analytics, sdk::AnalyticsCheck::Available);
    EXPECT_EQ(app::ParseOptions({"--analytics", "never"}).options->analytics, sdk::AnalyticsCheck::Never);
    EXPECT_EQ(app::ParseOptions({"--analytics", "unavailable"}).options->analytics,
              sdk::AnalyticsCheck::Unavailable);
    EXPECT_EQ(app::ParseOptions({"--analytics", "available"}).options->analytics,
              sdk::AnalyticsCheck::Available);
    // The match is exact: an empty string is a value that was given but is wrong, and "Never"
    // fails on its capital letter.
    for (const char* bad : {"", "yes", "Never"}) {
        auto r = app::ParseOptions({"--analytics", bad});
        EXPECT_EQ(r.error, "--analytics needs available, unavailable or never") << bad;
    }
    EXPECT_FALSE(app::ParseOptions({"--analytics"}).options);
}

}  // namespace

namespace {

TEST(Options, ReadsTheLevelScriptAndDumpFiles) {
    auto r = app::ParseOptions({"--level", "a.json", "--input", "steps.txt", "--dump-state", "out.json"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->levelFile, "a.json");
    EXPECT_EQ(r.options->input, "steps.txt");
    EXPECT_EQ(r.options->dumpState, "out.json");
    // With the value missing, the error has to name the option that lacks it.
    for (const char* option : {"--level", "--input", "--dump-state", "--dump-every"}) {
        auto missing = app::ParseOptions({option});
        EXPECT_FALSE(missing.options) << option;
        EXPECT_NE(missing.error.find(option), std::string::npos);
    }
    EXPECT_EQ(app::ParseOptions({"--dump-state", "o.jsonl", "--dump-every", "30"}).options->dumpEvery, 30);
    EXPECT_FALSE(app::ParseOptions({"--dump-every", "30"}).options);  // nowhere to write
    // An interval of 0 is refused even though a dump file is given.
    EXPECT_FALSE(app::ParseOptions({"--dump-state", "o.jsonl", "--dump-every", "0"}).options);
}

TEST(Options, TheEditorOpensOnALevelFileOrTheProfilesLevel) {
    auto r = app::ParseOptions({"--editor", "--level", "a.json"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->editor);
    EXPECT_EQ(r.options->levelFile, "a.json");
    EXPECT_FALSE(app::ParseOptions({}).options->editor);
    EXPECT_FALSE(app::ParseOptions({"--editor", "--scene", "demo"}).options);  // one thing opens
}

}  // namespace

namespace app {
namespace {

// A screenshot needs a frame count to say when it is taken, and a window: the fourth case has
// everything else but is headless.
TEST(Options, SceneAndScreenshotNeedTheirValuesAndAFrame) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--scene", "demo", "--frames", "30", "--screenshot", "/tmp/a.png"}, true},
        {{"--scene"}, false},
        {{"--screenshot", "/tmp/a.png"}, false},
        {{"--screenshot", "/tmp/a.png", "--frames", "3", "--headless"}, false},
        {{"--frames", "3", "--screenshot"}, false},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseOptions(c.args);
        EXPECT_EQ(r.options.has_value(), c.ok) << c.args[0] << " " << r.error;
    }
    // Reads back the values of the first case, which therefore has to stay the accepted one.
    const ParseResult r = ParseOptions(cases[0].args);
    EXPECT_EQ(r.options->scene, "demo");
    EXPECT_EQ(r.options->screenshot, "/tmp/a.png");
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST(Options, ASoakPlaysHeadlessByItself) {
    const ParseResult r = ParseOptions({"--headless", "--soak", "300", "--seed", "7", "--data-dir", "d"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->soak, 300);
    // Zero means that no soak was asked for, which is why "--soak 0" is among the refused lists.
    EXPECT_EQ(ParseOptions({}).options->soak, 0);
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--soak"},
        {"--headless", "--soak", "0"},
        {"--headless", "--soak", "many"},
        {"--soak", "3"},  // a window
        {"--headless", "--soak", "3", "--input", "steps.txt"},
        {"--headless", "--soak", "3", "--frames", "100"},
        {"--headless", "--soak", "3", "--scene", "demo"},
    };
    // Prints the whole list, since nearly all of them begin with --headless and the first argument
    // would not tell them apart.
    for (const auto& args : bad) EXPECT_FALSE(ParseOptions(args).options) << testing::PrintToString(args);
}

}  // namespace
}  // namespace app
