/*
 * Checks that values saved by one store are read back by the next one on the same path, and that
 * content which does not fit gives the caller's fallback. The file is written through a store or
 * by hand into a temporary folder, then read by constructing a store on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

namespace {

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
    std::ofstream(dir.Path() / "prefs.json") << "{\"PlayCount\": 3,";
    int errors = 0;
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
    // The file is parsed during construction, so the sink must be in place before this line and
    // can be put back right after.
    PreferenceStore prefs(dir.Path() / "prefs.json");
    engine::Log::SetSink(previous);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(prefs.GetInt("PlayCount", 0), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "prefs.json.corrupt"));
    prefs.SetInt("PlayCount", 1);
    // The first store is still alive here, so SetInt itself must have written the file, without
    // waiting for the destructor.
    EXPECT_EQ(PreferenceStore(dir.Path() / "prefs.json").GetInt("PlayCount"), 1);
}

}  // namespace
