/*
 * Checks how a player's record gets from a sealed file into the game and what survives damage on
 * the way. The first tests work on plain JSON: ParseUserData either refuses the text with an error
 * or returns a record plus a list of the members it had to reset, and RepairUserData then makes
 * the level and skins usable. The LoadUserDataTest fixture runs the whole path on a real file with
 * a fixed clock. There the outcome depends on the file: a missing one gives a new profile, a
 * damaged one is moved aside, an unreadable one stays put, and one with a faulty member is used
 * and also copied aside.
 */
#include "data/UserData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "LogCapture.h"
#include "TempFolder.h"
#include "data/McryptReference.h"
#include "data/SaveFile.h"
#include "data/SaveSettings.h"
#include "engine/KeptAside.h"
#include "engine/Log.h"

using Orvo::LoadedUserData;
using Orvo::LoadUserData;
using Orvo::ParseUserData;
using Orvo::RepairUserData;
using Orvo::UserData;
namespace fs = std::filesystem;
using Skins = std::vector<std::string>;

// The full text is compared, so the order of the members is part of what is promised, and reading
// then writing must give the same text.
TEST(UserData, JsonKeepsFieldOrderAndReadsBack) {
    const UserData data{7, "duck", {"duck", "cat"}, 4, {}};
    const std::string json = data.ToJson();
    EXPECT_EQ(json, R"({"nCoins":7,"characterSkin":"duck","characterSkins":["duck","cat"],"level":4})");
    const auto parsed = ParseUserData(json);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(parsed.data->ToJson(), json);
}

TEST(UserData, ParseIgnoresUnknownMembersAndDefaultsMissingOnes) {
    const auto parsed = ParseUserData(R"({"level":9,"firstOpenTime":"2026-01-01T10:00:00","extra":[1,{}]})");
    ASSERT_TRUE(parsed) << parsed.error;
    // Missing members become 0, an empty text or an empty list. The firstOpenTime in the input is
    // not written back, although the record has a field of that name.
    EXPECT_EQ(parsed.data->ToJson(), R"({"nCoins":0,"characterSkin":"","characterSkins":[],"level":9})");
}

// Stars are an optional member: a save from before them reads as it did and is written back the
// same; a game from before them reads a save that has them as it reads any unknown member (above).
TEST(UserData, StarsAreOptionalBothWays) {
    const char* before = R"({"nCoins":7,"characterSkin":"duck","characterSkins":["duck"],"level":4})";
    const auto old = ParseUserData(before);
    ASSERT_TRUE(old) << old.error;
    EXPECT_TRUE(old.data->stars.empty());
    EXPECT_EQ(old.data->ToJson(), before);

    UserData data = *old.data;
    // Given out of order on purpose: the JSON below lists the levels sorted by name.
    data.stars = {{"lv002", 1}, {"lv001", 3}};
    const std::string with = data.ToJson();
    // Cutting off the closing brace lets the stars be appended as the last member.
    EXPECT_EQ(with, std::string(before).substr(0, std::string(before).size() - 1) +
                        R"(,"stars":{"lv001":3,"lv002":1}})");
    const auto read = ParseUserData(with);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.data->stars, data.stars);
    EXPECT_TRUE(read.resetMembers.empty());
    // Members a later game may add pass by the same way.
    const auto later = ParseUserData(R"({"level":4,"stars":{"lv001":3},"future":{"days":2}})");
    ASSERT_TRUE(later) << later.error;
    EXPECT_EQ(later.data->stars.at("lv001"), 3);
    EXPECT_TRUE(later.resetMembers.empty());
}

TEST(UserData, ParseRefusesWhatItCannotReadAsARecord) {
    struct Case {
        const char* json;
        const char* error;
    };
    // A number too large for its member refuses the whole record, even when another member has a
    // fault that would merely be reset, as with the "5" here. 1e9999 is well-formed but too big
    // for a double, so it counts as not JSON. The largest unsigned 64-bit number must not wrap to
    // -1, nor 4294967296, which is 2 to the power of 32, to 0.
    const Case cases[] = {
        {R"({"nCoins":)", "not JSON"},
        {R"({"nCoins":1e9999})", "not JSON"},
        {R"([1,2])", "expected a JSON object, found array"},
        {R"({"nCoins":3000000000})", "nCoins: 3000000000 is outside 32 bits"},
        {R"({"level":-3000000000})", "level: -3000000000 is outside 32 bits"},
        {R"({"nCoins":18446744073709551615})", "nCoins: 18446744073709551615 is outside 32 bits"},
        {R"({"nCoins":"5","level":4294967296})", "level: 4294967296 is outside 32 bits"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseUserData(c.json);
        EXPECT_FALSE(parsed) << c.json;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.json << " gave: " << parsed.error;
    }
    // The lowest 32-bit value is still inside the range.
    EXPECT_EQ(ParseUserData(R"({"nCoins":-2147483648})").data->nCoins, INT32_MIN);
}

// A hand-edited or damaged member costs that member only: the coins survive a bad level.
TEST(UserData, ParseKeepsEveryMemberItCanRead) {
    struct Case {
        const char* json;
        const char* record;  // as read
        Skins faults;
    };
    // A reset level becomes 1, while reset coins become 0. 3.0 is refused as a level because it is
    // written as a fraction, though its value is whole. Null is a fault, unlike a member that is
    // absent. Lists and stars lose just their bad entries, and a message's index counts in the
    // original array: "cat" was element 2 and becomes element 1. The faults come in the reader's
    // order, not the text's, so level is named before characterSkins even where it stands after
    // it.
    const Case cases[] = {
        {R"({"nCoins":40,"characterSkin":"cat","characterSkins":["cat"],"level":3.0})",
         R"({"nCoins":40,"characterSkin":"cat","characterSkins":["cat"],"level":1})",
         {"level: expected an integer, found number"}},
        {R"({"nCoins":"5","characterSkin":"cat","level":7})",
         R"({"nCoins":0,"characterSkin":"cat","characterSkins":[],"level":7})",
         {"nCoins: expected an integer, found string"}},
        {R"({"nCoins":9,"characterSkin":null,"characterSkins":null,"level":2})",
         R"({"nCoins":9,"characterSkin":"","characterSkins":[],"level":2})",
         {"characterSkin: expected a string, found null", "characterSkins: expected an array, found null"}},
        {R"({"nCoins":9,"characterSkins":"duck","level":true})",
         R"({"nCoins":9,"characterSkin":"","characterSkins":[],"level":1})",
         {"level: expected an integer, found boolean", "characterSkins: expected an array, found string"}},
        {R"({"nCoins":9,"characterSkins":["duck",2,"cat",{}],"level":2})",
         R"({"nCoins":9,"characterSkin":"","characterSkins":["duck","cat"],"level":2})",
         {"characterSkins[1]: expected a string, found number",
          "characterSkins[3]: expected a string, found object"}},
        {R"({"nCoins":9,"level":2,"stars":[3]})",
         R"({"nCoins":9,"characterSkin":"","characterSkins":[],"level":2})",
         {"stars: expected an object, found array"}},
        {R"({"nCoins":9,"level":2,"stars":{"lv001":3,"lv002":4,"lv003":"2","lv004":0,"lv005":2.0}})",
         R"({"nCoins":9,"characterSkin":"","characterSkins":[],"level":2,"stars":{"lv001":3}})",
         {"stars.lv002: expected 1, 2 or 3, found 4", "stars.lv003: expected 1, 2 or 3, found \"2\"",
          "stars.lv004: expected 1, 2 or 3, found 0", "stars.lv005: expected 1, 2 or 3, found 2.0"}},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseUserData(c.json);
        ASSERT_TRUE(parsed) << c.json << " gave: " << parsed.error;
        EXPECT_EQ(parsed.data->ToJson(), c.record) << c.json;
        EXPECT_EQ(parsed.resetMembers, c.faults) << c.json;
    }
    EXPECT_TRUE(ParseUserData(UserData{7, "duck", {"duck"}, 4, {}}.ToJson()).resetMembers.empty());
}

// The daily levels' record is optional both ways: a save without it reads as before, and one with
// it keeps it; a damaged record costs the streak only.
TEST(UserData, TheDailyRecordIsKeptWhenThereAndReadPastWhenDamaged) {
    const std::string plain = R"({"nCoins":7,"characterSkin":"duck","characterSkins":["duck"],"level":4})";
    EXPECT_FALSE(ParseUserData(plain).data->daily);
    UserData data = *ParseUserData(plain).data;
    data.daily = Orvo::DailyRecord{"2027-01-04", 3};
    const std::string json = data.ToJson();
    EXPECT_EQ(json, plain.substr(0, plain.size() - 1) + R"(,"daily":{"lastWon":"2027-01-04","streak":3}})");
    EXPECT_EQ(ParseUserData(json).data->daily, data.daily);
    // In turn: not an object, a day that does not exist, a streak below 1, no streak, a date given
    // as a number, and a streak that is not whole.
    for (const char* daily :
         {R"("2027-01-04")", R"({"lastWon":"2027-02-30","streak":3})",
          R"({"lastWon":"2027-01-04","streak":0})", R"({"lastWon":"2027-01-04"})",
          R"({"lastWon":20270104,"streak":3})", R"({"lastWon":"2027-01-04","streak":1.5})"}) {
        SCOPED_TRACE(daily);
        const auto parsed = ParseUserData(plain.substr(0, plain.size() - 1) + ",\"daily\":" + daily + "}");
        ASSERT_TRUE(parsed) << parsed.error;
        EXPECT_FALSE(parsed.data->daily);
        EXPECT_EQ(parsed.data->nCoins, 7);
        // The daily record stands or falls as a whole, so a bad part gives one fault for all of it
        // and the coins stay.
        ASSERT_EQ(parsed.resetMembers.size(), 1u);
        EXPECT_EQ(parsed.resetMembers[0].rfind("daily: ", 0), 0u) << parsed.resetMembers[0];
    }
}

TEST(UserData, RepairFixesLevelSelectedAndOwnedSkins) {
    struct Case {
        const char* name;
        UserData in;
        // Empty when the catalogue has no skins to offer.
        std::optional<std::string_view> firstSkin;
        std::string skin;
        Skins owned;
        int level;
    };
    // The selected skin is settled before the owned list. For the fresh record the selection
    // becomes "duck" and the empty list then takes "duck" from it. A list that already has entries
    // is left alone, so in the third case "duck" is selected while the list still holds just
    // "cat".
    const Case cases[] = {
        {"level 0", {0, "cat", {"cat"}, 0, {}}, "duck", "cat", {"cat"}, 1},
        {"negative level", {0, "cat", {"cat"}, -4, {}}, "duck", "cat", {"cat"}, 1},
        {"no skin takes the first", {0, "", {"cat"}, 2, {}}, "duck", "duck", {"cat"}, 2},
        {"unknown skin stays", {0, "zebra", {"zebra"}, 2, {}}, "duck", "zebra", {"zebra"}, 2},
        {"no owned list owns the selected", {0, "cat", {}, 2, {}}, "duck", "cat", {"cat"}, 2},
        {"fresh record", {}, "duck", "duck", {"duck"}, 1},
        {"empty catalogue", {}, std::nullopt, "", {""}, 1},
    };
    for (const Case& c : cases) {
        UserData data = c.in;
        RepairUserData(data, c.firstSkin);
        EXPECT_EQ(data.characterSkin, c.skin) << c.name;
        EXPECT_EQ(data.characterSkins, c.owned) << c.name;
        EXPECT_EQ(data.level, c.level) << c.name;
    }
}

class LoadUserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to put the previous one back
        // before the fixture is destroyed.
        previousSink =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logged += m + "\n"; });
    }
    void TearDown() override { engine::Log::SetSink(previousSink); }
    LoadedUserData Load() { return LoadUserData(path(), pass, "duck", now); }
    fs::path path() const { return folder / "save.dat"; }

    test::TempFolder folder;
    engine::Log::Sink previousSink;
    std::string logged;
    const std::string pass = Orvo::SaveSettings{}.passPhrase;
    // A fixed time, 2027-01-15 08:00:00 UTC, makes the names of files kept aside predictable.
    const std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1'800'000'000);
};

TEST_F(LoadUserDataTest, FirstRunGivesANewProfileToSave) {
    const LoadedUserData loaded = Load();
    EXPECT_TRUE(loaded.modifed);
    EXPECT_EQ(loaded.data.ToJson(),
              R"({"nCoins":0,"characterSkin":"duck","characterSkins":["duck"],"level":1})");
    EXPECT_EQ(loaded.data.firstOpenTime, now);
    EXPECT_EQ(logged, "") << "a first run is not a problem";
}

TEST_F(LoadUserDataTest, StoredRecordIsRepairedButNotMarkedDirty) {
    // Level 0 is raised to 1 and the absent owned list takes "cat". The flag stays false, so these
    // repairs alone do not ask for a save.
    ASSERT_EQ(Orvo::SaveFile::Write(path(), R"({"nCoins":40,"characterSkin":"cat","level":0})", pass),
              std::nullopt);
    const LoadedUserData loaded = Load();
    EXPECT_FALSE(loaded.modifed);
    EXPECT_EQ(loaded.data.ToJson(),
              R"({"nCoins":40,"characterSkin":"cat","characterSkins":["cat"],"level":1})");
}

// Losing the player's progress silently is worse than a fresh start: each file that was read but
// holds no save is kept under a name of its own, never over an earlier one, the newest five.
TEST_F(LoadUserDataTest, EachDamagedFileIsKeptAsideUnderItsOwnNameTheNewestFive) {
    struct Case {
        const char* name;
        std::string text;  // the whole file
        const char* reason;
    };
    // The cases fail one stage later each time: decoding, decrypting, parsing, then the range
    // check. A different pass phrase shows up as bad padding for this text.
    const Case cases[] = {
        {"garbage", "garbage!", "not Base64"},
        {"other pass phrase", test::ReferenceSeal(R"({"nCoins":1})", "Kwol7395-other"), "bad padding"},
        {"not JSON inside", test::ReferenceSeal(R"({"nCoins":)", pass), "not JSON"},
        {"number beyond 32 bits", test::ReferenceSeal(R"({"nCoins":1,"level":9999999999})", pass),
         "level: 9999999999 is outside 32 bits"},
    };
    std::vector<std::string> texts;  // in the order they were read
    // Two rounds of four cases make eight damaged files, all with the same time stamp. The first
    // gets the plain name and the later ones the suffixes -2 to -8; with five kept, -4 to -8
    // remain.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // Emptied so that the reason found below comes from this case and not an earlier one.
            logged.clear();
            test::WriteText(path(), c.text);
            texts.push_back(c.text);
            const LoadedUserData loaded = Load();
            EXPECT_TRUE(loaded.modifed) << c.name;
            // This file could be read, it just held no save, so the field for unreadable files
            // stays empty.
            EXPECT_EQ(loaded.unreadable, "") << c.name;
            EXPECT_EQ(loaded.data.nCoins, 0) << c.name;
            // The file was moved, not copied, which leaves the path free for a new save.
            EXPECT_FALSE(fs::exists(path())) << c.name;
            ASSERT_FALSE(engine::KeptAside(path()).empty());
            EXPECT_EQ(test::ReadText(engine::KeptAside(path()).back()), texts.back()) << c.name;
            EXPECT_NE(logged.find(path().string()), std::string::npos) << c.name << ": " << logged;
            EXPECT_NE(logged.find(c.reason), std::string::npos) << c.name << ": " << logged;
            EXPECT_EQ(logged.find(pass), std::string::npos) << c.name << " logged the pass phrase";
        }
    }
    const std::vector<fs::path> kept = engine::KeptAside(path());
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[0].filename(), "save.dat.corrupt-20270115T080000Z-4");
    EXPECT_EQ(kept[4].filename(), "save.dat.corrupt-20270115T080000Z-8");
    // With eight texts, kept[0] matches texts[3], the fourth file read, which is the one named -4.
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(test::ReadText(kept[i]), texts[texts.size() - 5 + i]);
    EXPECT_FALSE(fs::exists(path().string() + ".corrupt-20270115T080000Z")) << "the oldest went";
}

// A file the system would not give says nothing of the save in it: it stays where and as it is.
TEST_F(LoadUserDataTest, AFileThatCannotBeReadIsLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a link to itself", [&] { fs::create_symlink(path(), path()); }, "links that go round in a loop"},
        {"a folder", [&] { fs::create_directory(path()); }, "not a file"},
        {"no permission",
         [&] {
             test::WriteText(path(), test::ReferenceSeal(R"({"nCoins":999})", pass));
             fs::permissions(path(), fs::perms::none);
         },
         "cannot be read"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's entry; for the looping link this removes the link itself
        // without following it.
        fs::remove_all(path());
        c.make();
        // Root can read the file whatever its permission bits say, so the case cannot be set up
        // there.
        if (std::string(c.name) == "no permission" && ::access(path().c_str(), R_OK) == 0) continue;  // root
        // symlink_status looks at the link itself; following one that points to itself would fail.
        const auto before = fs::symlink_status(path()).type();
        logged.clear();
        const LoadedUserData loaded = Load();
        // A non-empty message here is how the caller can tell this apart from a first run, since
        // the data is a fresh record in both cases.
        EXPECT_NE(loaded.unreadable.find(path().string() + ": " + c.reason), std::string::npos)
            << c.name << ": " << loaded.unreadable;
        EXPECT_EQ(loaded.data.nCoins, 0) << c.name;
        EXPECT_EQ(fs::symlink_status(path()).type(), before) << c.name;
        EXPECT_TRUE(engine::KeptAside(path()).empty()) << c.name;
        EXPECT_NE(logged.find("left as it is"), std::string::npos) << c.name << ": " << logged;
    }
}

TEST_F(LoadUserDataTest, FaultyMemberIsResetWithOneWarningAndTheFileKeptAsItWas) {
    const std::string sealed = test::ReferenceSeal(
        R"({"nCoins":40,"characterSkin":"cat","characterSkins":["cat"],"level":3.0})", pass);
    test::WriteText(path(), sealed);
    // The fixture's own text does not record levels, so this capture is what lets the warnings be
    // counted.
    LogCapture log;
    const LoadedUserData loaded = Load();
    EXPECT_FALSE(loaded.modifed);
    EXPECT_EQ(loaded.data.ToJson(),
              R"({"nCoins":40,"characterSkin":"cat","characterSkins":["cat"],"level":1})");
    const auto warnings = log.Lines(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path().string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("level: expected an integer, found number"), std::string::npos) << warnings[0];
    EXPECT_EQ(test::ReadText(path()), sealed) << "the save itself is untouched until the next change";
    // Unlike a damaged file, this one is copied and also stays in place. The next save would write
    // level 1 over the faulty 3.0, and the copy keeps the original text.
    ASSERT_EQ(engine::KeptAside(path()).size(), 1u);
    EXPECT_EQ(test::ReadText(engine::KeptAside(path())[0]), sealed);
}
