#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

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
    const ParseResult r = ParseOptions(cases[0].args);
    EXPECT_EQ(r.options->scene, "demo");
    EXPECT_EQ(r.options->screenshot, "/tmp/a.png");
}

}  // namespace
}  // namespace app
