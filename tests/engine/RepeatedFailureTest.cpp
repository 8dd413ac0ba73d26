#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/Log.h"

// A failure logged at every try floods the log; one logged once cannot be told from one that
// cleared. So: once when it starts, once when it clears, and again if it comes back.
TEST(RepeatedFailure, IsLoggedWhenItStartsAndWhenItClears) {
    LogCapture log;
    engine::RepeatedFailure failure;
    failure.Cleared("not failing: nothing to say");
    for (int i = 0; i < 44; ++i) failure.Failed(engine::LogLevel::Error, "no animal");
    EXPECT_TRUE(failure.Failing());
    failure.Cleared("works again");
    failure.Cleared("works again");
    failure.Failed(engine::LogLevel::Warning, "back");
    const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
        {engine::LogLevel::Error, "no animal"},
        {engine::LogLevel::Info, "works again"},
        {engine::LogLevel::Warning, "back"}};
    EXPECT_EQ(log.entries, expected);
}
