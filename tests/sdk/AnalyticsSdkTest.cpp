/*
 * Runs the analytics and social SDKs inside real engines and checks their callbacks, their
 * warnings and the event log they share. An engine brings its own Sdks, so the tests reach them
 * through Sdks::Current() and change settings before starting a check. Callbacks arrive on another
 * thread, hence the atomics and the polling with WaitFor. Many tests close the engine in an inner
 * block before they look at results, because its end settles what is still running; whatever a
 * callback writes to must then be declared outside that block.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "sdk/Sdks.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;

// Polls until `done` holds or five seconds passed; a generous bound, not a speed check.
template <typename Done>
bool WaitFor(Done done) {
    for (int i = 0; i < 500 && !done(); ++i) std::this_thread::sleep_for(10ms);
    // Asks once more, so a condition that came true during the last sleep still counts.
    return done();
}

// A missing file gives an empty list, while a line that is not JSON throws and so fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Filled in on the answering thread and read by the test. `onMainThread` starts at the value the
// test rejects, so it cannot pass without an answer.
struct CheckAnswer {
    std::atomic<bool> answered = false;
    std::atomic<bool> onMainThread = true;
    std::atomic<DependencyStatus> status = DependencyStatus::Unavailable;
};

// The callback holds `answer` and the SDK by reference, so both must last until it has run or can
// no longer run. The caller's thread id is taken here, outside the callback, to have something to
// compare with.
void StartCheck(Sdks& sdks, CheckAnswer& answer) {
    const std::thread::id main = std::this_thread::get_id();
    AnalyticsSdk& analytics = sdks.Analytics();
    analytics.CheckAndFixDependenciesAsync([&answer, &analytics, main](DependencyStatus status) {
        if (status == DependencyStatus::Available) analytics.SetAnalyticsCollectionEnabled(true);
        answer.onMainThread = std::this_thread::get_id() == main;
        answer.status = status;
        // Set last: a test that sees `answered` can rely on the other two fields and on the
        // collection switch above.
        answer.answered = true;
    });
}

TEST(AnalyticsSdk, TheDependencyCheckAnswersFromAnotherThreadAsTheSettingsSay) {
    for (AnalyticsCheck check : {AnalyticsCheck::Available, AnalyticsCheck::Unavailable}) {
        engine::Engine engine({.seed = 1});
        Sdks& sdks = *Sdks::Current();
        sdks.settings.analyticsCheck = check;
        CheckAnswer answer;
        StartCheck(sdks, answer);
        ASSERT_TRUE(WaitFor([&] { return answer.answered.load(); }));
        EXPECT_FALSE(answer.onMainThread);
        const bool available = check == AnalyticsCheck::Available;
        EXPECT_EQ(answer.status, available ? DependencyStatus::Available : DependencyStatus::Unavailable);
        EXPECT_EQ(sdks.Analytics().AnalyticsCollectionEnabled(), available);
    }
}

TEST(AnalyticsSdk, NeverAnswersWhenSetSo) {
    // Declared outside the engine's block so that it can be read after the engine is gone, and a
    // late answer would still have somewhere to land.
    CheckAnswer answer;
    {
        engine::Engine engine({.seed = 1});
        Sdks::Current()->settings.analyticsCheck = AnalyticsCheck::Never;
        StartCheck(*Sdks::Current(), answer);
        for (int i = 0; i < 10; ++i) engine.Step(1.f / 60.f);
    }
    EXPECT_FALSE(answer.answered);  // and, the engine gone, it never will
}

TEST(AnalyticsSdk, AnAnswerUnderWayFinishesBeforeTheEngineGoes) {
    std::atomic<bool> finished = false;
    {
        engine::Engine engine({.seed = 1});
        Sdks::Current()->Analytics().CheckAndFixDependenciesAsync([&finished](DependencyStatus) {
            // The sleep makes it likely that the block ends while the callback is still busy; an
            // engine that did not wait for it would leave `finished` false.
            std::this_thread::sleep_for(50ms);
            finished = true;
        });
    }
    EXPECT_TRUE(finished);
}

TEST(AnalyticsSdk, WritesOneJsonLinePerEventOnceCollectionIsOn) {
    test::TempFolder dir;
    {
        engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
        Sdks& sdks = *Sdks::Current();
        AnalyticsSdk& analytics = sdks.Analytics();
        analytics.LogEvent("before_collection");  // dropped
        analytics.SetAnalyticsCollectionEnabled(true);
        analytics.LogEvent("level_1_start");
        analytics.LogEvent("ad_rw_clicked", {{"place", "revive"}});

        SocialSdk& social = sdks.Social();
        LogCapture log;
        social.LogAppEvent("too_early");
        // The early event has to produce this one warning, and the count of four lines below shows
        // that it never reached the log.
        EXPECT_EQ(log.Lines(engine::LogLevel::Warning),
                  std::vector<std::string>{"Social SDK not initialised; app event too_early dropped"});
        social.Init();
        // Initialisation may finish later than Init returns, and an event sent before that would
        // be dropped like the one above.
        ASSERT_TRUE(WaitFor([&] { return social.IsInitialized(); }));
        social.LogAppEvent("level_1_start");
        social.LogAppEvent("ad_rw_clicked", 1.f, AppEventParameters{{"place", "revive"}});
        EXPECT_EQ(sdks.Events().File(), dir.Path() / "analytics.log");
    }
    const std::vector<nlohmann::json> lines = ReadLines(dir.Path() / "analytics.log");
    // Two events from each service, without the two dropped ones. This has to be an ASSERT, since
    // the loop uses the line index on the four expected entries.
    ASSERT_EQ(lines.size(), 4u);
    const struct {
        const char* service;
        const char* name;
        nlohmann::json parameters;
    } expected[] = {
        {"analytics", "level_1_start", nlohmann::json::object()},
        {"analytics", "ad_rw_clicked", {{"place", "revive"}}},
        {"social", "level_1_start", nlohmann::json::object()},
        {"social", "ad_rw_clicked", {{"place", "revive"}}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["service"], expected[i].service) << i;
        EXPECT_EQ(lines[i]["name"], expected[i].name) << i;
        EXPECT_EQ(lines[i]["parameters"], expected[i].parameters) << i;
        // Checks the length alone, 24 characters, because the time itself differs on each run.
        EXPECT_EQ(lines[i]["time"].get<std::string>().size(), std::string("2026-12-23T12:00:00.000Z").size());
    }
    EXPECT_FALSE(lines[2].contains("value"));  // none given
    EXPECT_EQ(lines[3]["value"], 1.0);
}

TEST(AnalyticsSdk, AnUnwritableLogIsWarnedAboutOnceAndNothingElseHappens) {
    test::TempFolder dir;
    std::filesystem::create_directory(dir.Path() / "analytics.log");  // a folder where the file should be
    engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
    AnalyticsSdk& analytics = Sdks::Current()->Analytics();
    analytics.SetAnalyticsCollectionEnabled(true);
    LogCapture log;
    analytics.LogEvent("one");
    // The second failure must stay silent: the list below holds one warning for two events.
    analytics.LogEvent("two");
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"Can not write events to " + (dir.Path() / "analytics.log").string()});
}

// A link planted at the log once had analytics lines appended to the player's bashrc; in a folder
// others may write into, no log is written at all. The log is the player's alone.
TEST(AnalyticsSdk, TheLogIsNeverWrittenThroughALinkNorInASharedFolder) {
    namespace fs = std::filesystem;
    test::TempFolder dir;
    test::WriteText(dir / "bashrc", "export PATH\n");
    // The log's name now leads to the bashrc, so an append that followed the link would change the
    // text compared below.
    fs::create_symlink(dir / "bashrc", dir / "analytics.log");
    {
        engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
        LogCapture log;
        Sdks::Current()->Analytics().SetAnalyticsCollectionEnabled(true);
        Sdks::Current()->Analytics().LogEvent("one");
    }
    EXPECT_EQ(test::ReadText(dir / "bashrc"), "export PATH\n");
    // Removes the link and not its target. Were it left, fs::exists further down would follow it
    // to the bashrc and return true.
    fs::remove(dir / "analytics.log");
    {
        engine::Engine engine(
            {.dataFolder = dir.Path(), .dataFolderReadOnly = true, .dataFolderShared = true, .seed = 1});
        Sdks::Current()->Analytics().SetAnalyticsCollectionEnabled(true);
        Sdks::Current()->Analytics().LogEvent("one");
    }
    EXPECT_FALSE(fs::exists(dir / "analytics.log"));
    {
        // The same folder without the link or the shared flag does get a log, which shows that
        // those two were what held it back.
        engine::Engine engine({.dataFolder = dir.Path(), .seed = 1});
        Sdks::Current()->Analytics().SetAnalyticsCollectionEnabled(true);
        Sdks::Current()->Analytics().LogEvent("one");
    }
    // Read and write for the owner and nothing for others, mode 0600; the mask leaves out special
    // bits such as set-user-ID.
    EXPECT_EQ(fs::status(dir / "analytics.log").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Sdks, OnePerEngineAndNoneOnceItIsGone) {
    engine::Engine engine({.seed = 1});
    Sdks* first = Sdks::Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sdks::Current(), first);
    EXPECT_EQ(first->Owner().GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(first->settings.sdkLevel, 33);
    engine.world.Destroy(first->Owner());
    // The check for null comes after a step, so the test does not demand that Destroy takes effect
    // at once.
    engine.Step(0.1f);
    EXPECT_EQ(Sdks::Current(), nullptr);
    {
        // Built while the outer engine is still alive, its own Sdks already destroyed, so
        // Current() has to find the new engine's.
        engine::Engine next({.seed = 1});
        EXPECT_NE(Sdks::Current(), nullptr);  // a new engine has its own
    }
}

}  // namespace
}  // namespace sdk
