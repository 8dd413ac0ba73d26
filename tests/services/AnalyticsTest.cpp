/*
 * Follows game events through two queues, one for analytics and one for social, into the log that
 * both services write. Events wait in order until their service is ready and go out on the next
 * engine frame; with nothing waiting, they are sent at once. A test logs events before or after
 * StartSdks, steps a frame where a queue has to drain, and then reads the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"
#include "core/GameManager.h"
#include "sdk/Sdks.h"
#include "services/Analytics.h"

namespace Orvo {
namespace {

// A log that does not exist yet gives an empty list, while a line that is not JSON throws and
// fails the test.
std::vector<nlohmann::json> ReadLog(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    // Starts the SDKs the way start-up does and waits until both have answered.
    void StartSdks() {
        engine.world.CreateObject("GameManager").AddComponent<GameManager>();
        // Waits in real time, for up to 500 sleeps of 1 ms, and steps no frame, so queued events
        // are still queued when this returns.
        for (int i = 0;
             i < 500 && !(GameManager::AnalyticsOK() && sdk::Sdks::Current()->Social().IsInitialized());
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(GameManager::AnalyticsOK());
    }
    test::TempFolder dir;
    engine::Engine engine{{.dataFolder = dir.Path(), .seed = 1}};
    Analytics& analytics = *Analytics::Instance();
};

TEST_F(AnalyticsTest, EventsLoggedBeforeTheServicesAreReadyArriveInOrderOnceTheyAre) {
    analytics.LogEvent("level_1_start");
    analytics.LogEvent("ad_rw_request", "place", "revive");
    EXPECT_EQ(analytics.QueuedForAnalytics(), 2u);
    EXPECT_EQ(analytics.QueuedForSocial(), 2u);
    StartSdks();
    engine.Step(1.f / 60.f);
    EXPECT_EQ(analytics.QueuedForAnalytics(), 0u);
    EXPECT_EQ(analytics.QueuedForSocial(), 0u);

    const auto lines = ReadLog(dir.Path() / "analytics.log");
    // Two events for two services make four lines: the analytics queue is emptied first, then the
    // social one.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["name"], "level_1_start");
    EXPECT_EQ(lines[1]["parameters"]["place"], "revive");
    EXPECT_EQ(lines[2]["service"], "social");
    EXPECT_EQ(lines[2]["name"], "level_1_start");
    EXPECT_EQ(lines[2]["value"], 1.0);  // sent from the queue
    EXPECT_EQ(lines[3]["name"], "ad_rw_request");
}

TEST_F(AnalyticsTest, AnEventLoggedOnceTheServicesAreReadyWaitsBehindTheOnesStillQueued) {
    analytics.LogEvent("level_1_start");
    StartSdks();  // both ready, their queues not drained before the next frame
    // Sent directly, this event would reach the log ahead of the one still queued.
    analytics.LogEvent("level_1_complete");
    engine.Step(1.f / 60.f);
    std::vector<std::string> order;
    for (const nlohmann::json& line : ReadLog(dir.Path() / "analytics.log"))
        order.push_back(line["service"].get<std::string>() + ": " + line["name"].get<std::string>());
    EXPECT_EQ(order, (std::vector<std::string>{"analytics: level_1_start", "analytics: level_1_complete",
                                               "social: level_1_start", "social: level_1_complete"}));
}

TEST_F(AnalyticsTest, EventsGoOutAtOnceWhenReadyAndADirectSocialEventCarriesNoValue) {
    StartSdks();
    analytics.LogEvent("settings_sound_off");
    EXPECT_EQ(analytics.QueuedForAnalytics(), 0u);
    EXPECT_EQ(analytics.QueuedForSocial(), 0u);
    const auto lines = ReadLog(dir.Path() / "analytics.log");
    ASSERT_EQ(lines.size(), 2u);
    // The second line is the social one. An event from the queue carries the value 1.0 there, so
    // its absence tells the direct path from the queued one.
    EXPECT_FALSE(lines[1].contains("value"));
}

// Services that never answer: each queue keeps the newest events, counts the dropped ones, and
// says so once; what is kept still goes out in order when the service answers after all.
TEST_F(AnalyticsTest, QueuesOfAServiceThatNeverAnswersStayBounded) {
    LogCapture log;
    const size_t logged = Analytics::kMaxQueued + 250;
    for (size_t i = 0; i < logged; ++i) analytics.LogEvent("event_" + std::to_string(i));
    EXPECT_EQ(analytics.QueuedForAnalytics(), Analytics::kMaxQueued);
    EXPECT_EQ(analytics.QueuedForSocial(), Analytics::kMaxQueued);
    EXPECT_EQ(analytics.DroppedForAnalytics(), 250u);
    EXPECT_EQ(analytics.DroppedForSocial(), 250u);
    // Each service dropped 250 events, yet warned once.
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u) << "one warning per service";

    StartSdks();
    engine.Step(1.f / 60.f);
    const auto lines = ReadLog(dir.Path() / "analytics.log");
    ASSERT_EQ(lines.size(), 2 * Analytics::kMaxQueued);
    // The dropped ones are event_0 to event_249, so the first kept is event_250.
    EXPECT_EQ(lines.front()["name"], "event_250") << "the oldest went first";
    // The last line of the analytics half holds the newest event; the social half follows it.
    EXPECT_EQ(lines[Analytics::kMaxQueued - 1]["name"], "event_" + std::to_string(logged - 1));
}

}  // namespace
}  // namespace Orvo
