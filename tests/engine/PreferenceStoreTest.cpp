#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/AtomicFile.h"
#include "engine/KeptAside.h"
#include "engine/Log.h"
#include "engine/PlayersFiles.h"
#include "engine/PreferenceStore.h"

namespace {

using engine::KeptAside;
using engine::PreferenceStore;

TEST(PreferenceStore, ValuesSurviveARestart) {
    test::TempFolder dir;
    {
        // The inner scope ends this store before the second one opens the file, as a restart
        // would.
        PreferenceStore prefs(dir.Path() / "prefs.json");
        prefs.SetInt("PlayCount", 7);
        prefs.SetFloat("tunning_speed", 2.5f);
        prefs.SetString("name", "Hen");
    }
    PreferenceStore prefs(dir.Path() / "prefs.json");
    EXPECT_EQ(prefs.GetInt("PlayCount"), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("tunning_speed"), 2.5f);
    EXPECT_EQ(prefs.GetString("name"), "Hen");
    EXPECT_TRUE(prefs.HasKey("name"));
    EXPECT_EQ(prefs.GetInt("missing", 4), 4);
    EXPECT_EQ(prefs.GetInt("name", 9), 9);  // a string is no int
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp"));
}

// A file edited by hand: a whole number is a float too, but a number too big for its kind is no
// value for it, and reads as the fallback instead of a wrapped or infinite one.
TEST(PreferenceStore, HandEditedNumbersReadOnlyWhereTheyFit) {
    test::TempFolder dir;
    std::ofstream(dir.Path() / "prefs.json")
        << R"({"whole": 2, "big": 4294967297, "low": -4294967297, "max": 2147483647, "huge": 1e300,
              "neg": -3.5, "text": "7"})";
    PreferenceStore prefs(dir.Path() / "prefs.json");
    // The fallback is -1 for both reads, so -1 here means the value was refused. 4294967297 is
    // 2^32 + 1 and would wrap to 1 in 32 bits; -3.5 is refused as an int, not cut to -3.
    const struct {
        const char* key;
        int asInt;
        float asFloat;
    } cases[] = {{"whole", 2, 2.f},          {"big", -1, 4294967297.f},
                 {"low", -1, -4294967297.f}, {"max", 2147483647, 2147483647.f},
                 {"huge", -1, -1.f},         {"neg", -1, -3.5f},
                 {"text", -1, -1.f}};
    for (const auto& c : cases) {
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_FLOAT_EQ(prefs.GetFloat(c.key, -1.f), c.asFloat) << c.key;
    }
}

TEST(PreferenceStore, CorruptFileIsReportedKeptAsideAndReplaced) {
    test::TempFolder dir;
    const std::filesystem::path file = dir.Path() / "prefs.json";
    // Two damaged files in a row, most likely within one second: the second keeps the first.
    for (const char* damaged : {"{\"PlayCount\": 3,", "[1, 2"}) {
        std::ofstream(file) << damaged;
        int errors = 0;
        auto previous = engine::Log::SetSink(
            [&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
        PreferenceStore prefs(file);
        engine::Log::SetSink(previous);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(prefs.GetInt("PlayCount", 0), 0);
        ASSERT_FALSE(KeptAside(file).empty());
        EXPECT_EQ(test::ReadText(KeptAside(file).back()), damaged);
        prefs.SetInt("PlayCount", 1);
        EXPECT_EQ(PreferenceStore(file).GetInt("PlayCount"), 1);
    }
    EXPECT_EQ(KeptAside(file).size(), 2u);
}

// Only what a Get reads is kept, so what is written back is flat however deep the file was: a
// file nested 60,000 deep once crashed every write.
// Root reads any file, so "no permission" cannot be shown here; what the system will not read is.
TEST(PreferenceStore, AFileThatCannotBeReadIsLeftAsItIsAndNotWrittenOver) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a loop of links");
        test::TempFolder dir;
        const std::filesystem::path file = dir.Path() / "prefs.json";
        if (folder) {
            std::filesystem::create_directory(file);
        } else {
            std::filesystem::create_symlink("prefs.json", file);
        }
        std::vector<std::string> errors;
        auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& message) {
            if (level == engine::LogLevel::Error) errors.push_back(message);
        });
        PreferenceStore prefs(file);
        prefs.SetInt("PlayCount", 1);
        engine::Log::SetSink(previous);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string() + ": "), std::string::npos) << errors[0];
        EXPECT_EQ(prefs.GetInt("PlayCount"), 1);  // the run goes on with it in memory
        std::error_code ec;
        EXPECT_EQ(std::filesystem::is_directory(file, ec), folder);
        EXPECT_EQ(std::filesystem::is_symlink(file, ec), !folder);
        EXPECT_TRUE(KeptAside(file).empty());
    }
}

TEST(PreferenceStore, KeepsTopLevelNumbersStringsAndBooleansOnly) {
    test::TempFolder dir;
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    std::ofstream(dir.Path() / "prefs.json") << R"({"PlayCount": 4, "name": "Hen", "on": true, "ratio": 0.5,
        "deep": )" << deep << R"(, "none": null, "list": [1], "nested": {"PlayCount": 9}})";
    LogCapture log;
    PreferenceStore prefs(dir.Path() / "prefs.json");
    const auto warnings = log.Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    for (const char* key : {"\"deep\"", "\"none\"", "\"list\"", "\"nested\""})
        EXPECT_NE(warnings[0].find(key), std::string::npos) << warnings[0];
    EXPECT_EQ(warnings[0].find("PlayCount"), std::string::npos) << warnings[0];
    EXPECT_FALSE(prefs.HasKey("deep"));
    prefs.SetInt("PlayCount", 5);
    const PreferenceStore again(dir.Path() / "prefs.json");
    EXPECT_EQ(again.GetInt("PlayCount"), 5);
    EXPECT_EQ(again.GetString("name"), "Hen");
    EXPECT_FLOAT_EQ(again.GetFloat("ratio"), 0.5f);
    EXPECT_TRUE(again.HasKey("on"));
    EXPECT_FALSE(again.HasKey("nested"));
}

// A folder that refuses every write: one line when it starts, one when it works again.
// A write that fails (a full disk) is logged once, kept and tried again ever later, not at every
// set; the end of the run writes what still waits, and its success is logged once.
TEST(PreferenceStore, AFailedWriteIsRetriedEverLaterAndWrittenWhenTheRunEnds) {
    test::TempFolder dir;
    PreferenceStore prefs(dir.Path() / "prefs.json");
    LogCapture log;
    int attempts = 0;
    const engine::WriteFault previous = engine::SetWriteFault([&](engine::WriteStep step) {
        attempts += step == engine::WriteStep::Create;
        return true;
    });
    for (int i = 0; i < 1000; ++i) prefs.SetInt("PlayCount", i);
    for (int frame = 0; frame < 600; ++frame) prefs.Update(frame / 60.0);  // tries at 0, 0.5, 1.5, 3.5, 7.5 s
    engine::SetWriteFault(previous);
    EXPECT_EQ(attempts, 5);
    EXPECT_TRUE(prefs.WriteFailing());
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
    prefs.SetInt("PlayCount", 1009);  // waits for its retry
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));
    prefs.Flush();
    EXPECT_FALSE(prefs.WriteFailing());
    EXPECT_EQ(log.Lines(engine::LogLevel::Info).size(), 1u);
    EXPECT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(PreferenceStore(dir.Path() / "prefs.json").GetInt("PlayCount"), 1009);
}

// Another user's link at the preferences is neither read nor written through.
TEST(PreferenceStore, AnotherUsersLinkIsNeitherReadNorWrittenThrough) {
    test::TempFolder dir;
    test::WriteText(dir / "bashrc", R"({"PlayCount": 5})");
    std::filesystem::create_symlink(dir / "bashrc", dir / "prefs.json");
    LogCapture log;
    engine::SetPlayerIdForTests(::geteuid() + 1);
    PreferenceStore prefs(dir.Path() / "prefs.json");
    engine::SetPlayerIdForTests(std::nullopt);
    EXPECT_EQ(prefs.GetInt("PlayCount"), 0);
    prefs.SetInt("PlayCount", 6);
    EXPECT_EQ(test::ReadText(dir / "bashrc"), R"({"PlayCount": 5})");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 1u);
}

// A game that does not hold the data folder reads the preferences and never writes them.
TEST(PreferenceStore, AReadOnlyStoreNeverWrites) {
    test::TempFolder dir;
    std::ofstream(dir.Path() / "prefs.json") << R"({"PlayCount": 3})";
    PreferenceStore prefs(dir.Path() / "prefs.json", PreferenceStore::Access::ReadOnly);
    EXPECT_EQ(prefs.GetInt("PlayCount"), 3);
    prefs.SetInt("PlayCount", 4);
    EXPECT_EQ(prefs.GetInt("PlayCount"), 4);
    EXPECT_EQ(test::ReadText(dir.Path() / "prefs.json"), R"({"PlayCount": 3})");
}

}  // namespace
