// The game as a player starts it, again and again over one data folder: what was earned is never
// lost, whatever happens to the files around the save in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "data/SaveFile.h"
#include "data/UserData.h"
#include "engine/DataFolder.h"
#include "engine/KeptAside.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

namespace fs = std::filesystem;

class SavedProgress : public ::testing::Test {
protected:
    SavedProgress() { fs::create_directories(data); }

    // One start of the game for `frames` frames; its state dump at the end.
    nlohmann::json Start(int frames, const std::string& more = "") {
        const fs::path dump = dir / "state.json";
        fs::remove(dump);
        const std::string command = std::string(ORVO_GAME_PROGRAM) + " --headless --seed 3 --data-dir " +
                                    data.string() + " --frames " + std::to_string(frames) + " " + more +
                                    " --dump-state " + dump.string() + " 2>>" + (dir / "log.txt").string();
        EXPECT_EQ(std::system(command.c_str()), 0) << test::ReadText(dir / "log.txt");
        std::ifstream in(dump);
        return nlohmann::json::parse(in, nullptr, false);
    }
    fs::path Save() const { return data / "save.dat"; }

    test::TempFolder dir;
    const fs::path data = dir / "data";
};

// A trailing comma in settings.json once cost the progress for good: the save was opened with the
// compiled-in phrase, moved aside as damaged and then replaced.
TEST_F(SavedProgress, AMendedSettingsFileFindsTheSaveAsItWas) {
    test::WriteText(data / "settings.json", R"({"savePassPhrase": "our own phrase"})");
    ASSERT_EQ(
        Orvo::SaveFile::Write(Save(), R"({"nCoins":999,"characterSkin":"Hen","level":50})", "our own phrase"),
        std::nullopt);
    const std::string saved = test::ReadText(Save());

    test::WriteText(data / "settings.json", R"({"savePassPhrase": "our own phrase",})");
    const nlohmann::json broken = Start(90);
    EXPECT_EQ(broken["profile"]["nCoins"], 0);
    EXPECT_NE(broken.value("message", ""), "") << "the player is told progress is not saved";
    EXPECT_EQ(test::ReadText(Save()), saved);
    EXPECT_TRUE(engine::KeptAside(Save()).empty());

    test::WriteText(data / "settings.json", R"({"savePassPhrase": "our own phrase"})");
    const nlohmann::json mended = Start(90);
    EXPECT_EQ(mended["profile"]["nCoins"], 999);
    EXPECT_EQ(mended["profile"]["level"], 50);
    EXPECT_EQ(mended.value("message", ""), "");
}

// Two games on one folder once clobbered each other's saves: the second one says so and writes
// nothing, and the folder is free again once the first has ended.
TEST_F(SavedProgress, ASecondGameOnTheFolderSaysSoAndSavesNothing) {
    {
        const engine::DataFolderLock firstGame(data);
        ASSERT_TRUE(firstGame.Held());
        const nlohmann::json second = Start(90);
        EXPECT_NE(second.value("message", ""), "");
        EXPECT_EQ(second["dataFolder"]["held"], false);
        EXPECT_FALSE(fs::exists(Save()));
        EXPECT_FALSE(fs::exists(data / "prefs.json"));
    }
    const nlohmann::json alone = Start(90);
    EXPECT_EQ(alone.value("message", ""), "");
    EXPECT_EQ(alone["dataFolder"]["held"], true);
    EXPECT_TRUE(fs::exists(Save()));
}

// In a folder others may write into (a shared temporary folder), anyone can plant links and files
// for the game to write through: it plays, writes nothing there at all, and says why once.
TEST_F(SavedProgress, AFolderOthersMayWriteIntoIsPlayedWithoutSaving) {
    fs::permissions(data, fs::perms::all | fs::perms::sticky_bit);
    const nlohmann::json shared = Start(90);
    EXPECT_EQ(shared.value("message", ""), "The data folder is shared with other users: nothing is saved.");
    for (const char* name : {"save.dat", "prefs.json", "analytics.log"})
        EXPECT_FALSE(fs::exists(data / name)) << name;
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(Start(90).value("message", ""), "");
    EXPECT_TRUE(fs::exists(Save()));
}

// A game closed between a win and its complete screen once lost the win's reward: the level had
// advanced, the coins were to come seconds later. The next start pays them, once.
TEST_F(SavedProgress, TheRewardOfAWinClosedEarlyIsPaidAtTheNextStartOnce) {
    test::WriteText(dir / "win.txt", "30 swipe right\n300 swipe down\n");
    const nlohmann::json won = Start(450, "--level " + std::string(ORVO_TEST_DATA) +
                                              "/levels/loop.json --input " + (dir / "win.txt").string());
    ASSERT_EQ(won["state"], "win");
    ASSERT_EQ(won["screens"], nlohmann::json::array({"Gameplay", "GlobalUI"})) << "closed before the screen";
    EXPECT_EQ(won["profile"]["level"], 2);
    EXPECT_EQ(Start(10)["profile"]["nCoins"], 20);
    EXPECT_EQ(Start(10)["profile"]["nCoins"], 20);
}

// Counters at the top of 32 bits stay there: a win once made the balance negative and, after the
// next start, the level 1 again.
TEST_F(SavedProgress, AWinAtTheLimitsKeepsEveryCounterThere) {
    ASSERT_EQ(Orvo::SaveFile::Write(
                  Save(), R"({"nCoins":2147483647,"characterSkin":"Hen","level":2147483647})", "Kwol7395"),
              std::nullopt);
    test::WriteText(data / "prefs.json", R"({"PlayCount": 2147483647})");
    test::WriteText(dir / "win.txt", "30 swipe right\n300 swipe down\n");
    const nlohmann::json won = Start(700, "--level " + std::string(ORVO_TEST_DATA) +
                                              "/levels/loop.json --input " + (dir / "win.txt").string());
    EXPECT_EQ(won["state"], "win");
    EXPECT_EQ(won["profile"]["nCoins"], INT32_MAX);
    EXPECT_EQ(won["profile"]["level"], INT32_MAX);
    EXPECT_EQ(nlohmann::json::parse(test::ReadText(data / "prefs.json"))["PlayCount"], INT32_MAX);
    const nlohmann::json next = Start(10);
    EXPECT_EQ(next["profile"]["level"], INT32_MAX);
    EXPECT_EQ(next["profile"]["nCoins"], INT32_MAX);
}

}  // namespace
#endif
