/*
 * Checks how values from a remote JSON file reach Config, and which defaults remain when the file
 * or one of its values cannot be used. A test writes the file into a temporary folder, calls Init
 * and steps the engine while the service answers on its own thread; the values are then copied
 * within the next frames. Log messages of every level are gathered in one string, so an empty
 * string proves that nothing was reported. Init has to come after the file is written, since a
 * Config fetches once.
 */
#include "data/Config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TempFolder.h"
#include "core/CoreHooks.h"
#include "engine/Log.h"

namespace Orvo {
namespace {

class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() {
        // Set in the constructor's body, after the engine member is built, so messages from the
        // engine's start are not gathered.
        previousSink =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logged += m + "\n"; });
    }
    // The sink captures this object. Restoring the old one here, before the members are destroyed,
    // keeps messages from the engine's shutdown away from a string that is already gone.
    ~ConfigTest() override { engine::Log::SetSink(previousSink); }

    Config& config() { return *Config::Instance(); }
    // Frames until the fetch is done and copied (the service answers on its own thread).
    void RunUntilFetched() {
        // The deadline is in real time because the answer comes from another thread, however many
        // frames pass. The short sleep gives that thread room to run, and the limit keeps a lost
        // answer from hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (config().GetState() != Config::State::Fetched && std::chrono::steady_clock::now() < deadline) {
            game.Step(1.f / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(config().GetState(), Config::State::Fetched);
        // Fetched can be seen before the last copy is made. These frames let the copying finish,
        // so a test can afterwards expect the count of copies to stand still.
        for (int i = 0; i < 3; ++i) game.Step(1.f / 60.f);
    }
    void StartCounting() {
        // The hook runs with each copy of the values, which makes the counter a count of copies.
        CoreHooks::Current().startAdPolicy = [this] { ++adPolicyInits; };
    }
    std::string RemoteFile() const { return (folder / "remote_config.json").string(); }
    size_t Count(const std::string& what) const {
        size_t n = 0;
        for (size_t at = logged.find(what); at != std::string::npos; at = logged.find(what, at + 1)) ++n;
        return n;
    }

    test::TempFolder folder;
    // Declared after the folder because it is built from the folder's path, and therefore
    // destroyed before it.
    engine::Engine game{{.dataFolder = folder.Path(), .seed = 1}};
    std::string logged;
    engine::Log::Sink previousSink;
    int adPolicyInits = 0;
};

// The compiled-in defaults and the ones registered with the service agree on these values, so one
// check serves before Init, without a file and after a rejected file.
void ExpectRemoteDefaults(const Config& c, const std::string& why) {
    EXPECT_EQ(c.AdAppKey(), "4f1ac07b") << why;
    EXPECT_EQ(c.InterstitialCappingTime(), 60.f) << why;
    EXPECT_EQ(c.InterstitialRewardedVideoCappingTime(), 20.f) << why;
    EXPECT_EQ(c.FirstInterstitialCappingTime(), 30.f) << why;
    EXPECT_FALSE(c.InterstitialAsRewadedVideo()) << why;
    EXPECT_EQ(c.GamesForInterstitial(), 10) << why;
    EXPECT_EQ(c.GamesForRating(), 20) << why;
    EXPECT_EQ(c.HintCost(), 30) << why;
}

TEST_F(ConfigTest, BeforeInitEveryValueIsTheCompiledInDefault) {
    // The file offers 7, but without Init it must not be read, so the value stays at 10.
    test::WriteText(RemoteFile(), R"({"games_for_interstitial":7})");
    StartCounting();
    for (int i = 0; i < 5; ++i) game.Step(1.f / 60.f);
    const Config& c = config();
    EXPECT_EQ(c.GetState(), Config::State::None);
    ExpectRemoteDefaults(c, "before Init");
    EXPECT_EQ(c.DragThreshold(), 0.2f);
    EXPECT_EQ(c.MinSwipeDuration(), 60);
    EXPECT_EQ(c.AdReward(), 100);
    EXPECT_FALSE(c.BannerEnabled());
    EXPECT_EQ(c.ContinueCountDownTime(), 5);
    EXPECT_EQ(c.GamesForBonus(), 5);
    EXPECT_EQ(Config::AnimalsSpeed(), 5.f);
    EXPECT_EQ(Config::ComboThreshold(), 0.05f);
    EXPECT_EQ(Config::AnimalDistance(), 0.6f);
    EXPECT_EQ(adPolicyInits, 0);
}

TEST_F(ConfigTest, FetchedValuesAreCopiedOnceOrTwiceAndASecondInitDoesNothing) {
    test::WriteText(RemoteFile(), R"({"games_for_interstitial":7,"interstitial_capping_time":2.5,
        "ironsource_id":"a1b2","interstitial_as_rewarded_video":true,"first_interstitial_capping_time":12,
        "hint_cost":45})");
    StartCounting();
    config().Init();
    // This second call comes while the first fetch is under way; another follows further down,
    // after the fetch has finished.
    config().Init();
    RunUntilFetched();
    const Config& c = config();
    EXPECT_EQ(c.GamesForInterstitial(), 7);
    EXPECT_EQ(c.InterstitialCappingTime(), 2.5f);
    EXPECT_EQ(c.FirstInterstitialCappingTime(), 12.f);
    EXPECT_EQ(c.AdAppKey(), "a1b2");
    EXPECT_EQ(c.HintCost(), 45);
    EXPECT_TRUE(c.InterstitialAsRewadedVideo());
    EXPECT_EQ(c.GamesForRating(), 20) << "not in the file: the registered default";
    EXPECT_EQ(c.InterstitialRewardedVideoCappingTime(), 20.f);
    EXPECT_GE(adPolicyInits, 1);
    EXPECT_LE(adPolicyInits, 2);

    // One or two copies are both allowed, so the later check compares with the number actually
    // seen.
    const int inits = adPolicyInits;
    test::WriteText(RemoteFile(), R"({"games_for_interstitial":99})");
    config().Init();
    for (int i = 0; i < 10; ++i) game.Step(1.f / 60.f);
    EXPECT_EQ(c.GamesForInterstitial(), 7) << "no second fetch";
    EXPECT_EQ(adPolicyInits, inits) << "no further copies";
    EXPECT_EQ(logged, "");
}

// Runs a fresh engine whose remote file holds `text` until its values are fetched and copied.
template <typename Check>
void FetchIn(const test::TempFolder& folder, const std::string& file, const char* text, Check check) {
    // Each text needs a new engine, because its Config has not been initialised yet; calling Init
    // again on a used one would fetch nothing.
    engine::Engine run({.dataFolder = folder.Path(), .seed = 1});
    test::WriteText(file, text);
    Config& c = *Config::Instance();
    c.Init();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (c.GetState() != Config::State::Fetched && std::chrono::steady_clock::now() < deadline) {
        run.Step(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    run.Step(1.f / 60.f);
    EXPECT_EQ(c.GetState(), Config::State::Fetched) << text << ": a failed fetch still completes";
    // The check runs while the engine is still alive, since the Config it reads goes with that
    // engine.
    check(c);
}

TEST_F(ConfigTest, AFileThatIsNoObjectIsReportedOnceAndLeavesTheDefaults) {
    // A text cut short, an array at the top level, and a number beyond the range of a double. Each
    // rejects the whole file, not just one key.
    for (const char* text : {R"({"games_for_interstitial":)", R"([7])", R"({"games_for_rating":1e9999})"}) {
        logged.clear();
        FetchIn(folder, RemoteFile(), text, [&](const Config& c) {
            ExpectRemoteDefaults(c, text);
            EXPECT_EQ(Count("Remote configuration " + RemoteFile() + " ignored"), 1u) << text << "\n"
                                                                                      << logged;
        });
    }
}

TEST_F(ConfigTest, OnlyAValueThatCannotStandForItsKeyIsIgnoredAndNamed) {
    struct Case {
        const char* text;
        int32_t gamesForInterstitial;
        float cappingTime;
        const char* ignored;  // the key the log names, or null
    };
    // A whole number may be written as 7.0, but 2.5 is no count, so that key keeps its default 10
    // while 4.5 beside it is still taken. 4294967297 is 2^32 + 1; cutting it to 32 bits would give
    // 1, so it stops at 2147483647 instead. An unknown key is named in the log only because its
    // value is an object.
    const Case cases[] = {
        {R"({"games_for_interstitial":7.0,"interstitial_capping_time":3})", 7, 3.f, nullptr},
        {R"({"games_for_interstitial":4294967297})", 2147483647, 60.f, nullptr},  // saturates, not 1
        {R"({"games_for_interstitial":2.5,"interstitial_capping_time":4.5})", 10, 4.5f,
         "games_for_interstitial"},
        {R"({"ironsource_id":7,"games_for_interstitial":7})", 7, 60.f, "ironsource_id"},
        {R"({"interstitial_as_rewarded_video":"yes","games_for_interstitial":8})", 8, 60.f,
         "interstitial_as_rewarded_video"},
        {R"({"some_other_key":{"a":1},"games_for_interstitial":9})", 9, 60.f, "some_other_key"},
    };
    for (const Case& k : cases) {
        logged.clear();
        FetchIn(folder, RemoteFile(), k.text, [&](const Config& c) {
            EXPECT_EQ(c.GamesForInterstitial(), k.gamesForInterstitial) << k.text;
            EXPECT_EQ(c.InterstitialCappingTime(), k.cappingTime) << k.text;
            EXPECT_EQ(c.AdAppKey(), "4f1ac07b") << k.text;
            if (k.ignored) {
                // The key is sought with its quotes, and exactly one message is expected although
                // the values may be copied twice.
                EXPECT_EQ(Count(std::string("\"") + k.ignored + "\" ignored"), 1u) << k.text << "\n"
                                                                                   << logged;
                EXPECT_EQ(logged.find(" 7,"), std::string::npos) << "values are not logged";
            } else {
                EXPECT_EQ(logged, "") << k.text;
            }
        });
    }
}

TEST_F(ConfigTest, AHintCostBelowNothingCostsNothing) {
    // A negative number is of the right type, so it is raised to 0 and not replaced by the default
    // of 30.
    FetchIn(folder, RemoteFile(), R"({"hint_cost":-5})", [](const Config& c) { EXPECT_EQ(c.HintCost(), 0); });
}

TEST_F(ConfigTest, WithoutAFileTheDefaultsStayQuietly) {
    StartCounting();
    config().Init();
    RunUntilFetched();
    // A missing file is an ordinary case: the fetch completes and the copy runs, but unlike a
    // broken file it leaves no message.
    ExpectRemoteDefaults(config(), "no file");
    EXPECT_GE(adPolicyInits, 1);
    EXPECT_EQ(logged, "");
}

TEST_F(ConfigTest, AnEnvironmentSettingNamesAnotherFile) {
    const std::string other = (folder / "elsewhere.json").string();
    test::WriteText(other, R"({"games_for_rating":3})");
    test::WriteText(RemoteFile(), R"({"games_for_rating":4})");
    // Both files exist with different values, so 3 can only come from the named one. The variable
    // belongs to the whole process and is removed again before the check; a failed wait returns
    // only from the helper, so the removal still happens.
    setenv("ORVO_REMOTE_CONFIG", other.c_str(), 1);
    config().Init();
    RunUntilFetched();
    unsetenv("ORVO_REMOTE_CONFIG");
    EXPECT_EQ(config().GamesForRating(), 3);
}

// The service's thread is joined with the engine, even with requests under way.
TEST(ConfigShutdown, EndingTheGameMidFetchJoinsTheServiceThread) {
    test::TempFolder folder;
    test::WriteText(folder / "remote_config.json", R"({"games_for_rating":3})");
    for (int i = 0; i < 20; ++i) {
        engine::Engine game({.dataFolder = folder.Path(), .seed = 1});
        Config::Instance()->Init();
        // Even rounds end the engine straight after Init and odd ones a frame later, so the
        // shutdown meets the fetch at different points. There is no assertion: a hang or a crash
        // is the failure.
        if (i % 2) game.Step(1.f / 60.f);
    }
}

}  // namespace
}  // namespace Orvo
