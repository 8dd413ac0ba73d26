// The orvo program's soak: a short run through the whole loop, where it leaves its files, and the
// one line it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "TempFolder.h"
#include "data/SaveFile.h"
#include "data/SaveSettings.h"
#include "data/UserData.h"

#ifdef ORVO_GAME_PROGRAM
namespace {

// What one run of the program left behind for the tests to check.
struct SoakRun {
    // The program's exit code, 0 for success.
    int status;
    std::string line;  // what it printed
};

// Runs the real program through the shell and waits for it to end. `environment` holds NAME=value
// pairs placed before the program, so they apply to that run alone. Error output is dropped,
// leaving only standard output in `line`.
SoakRun Soak(const std::string& arguments, const std::string& environment = {}) {
    const std::string command =
        environment + " " + ORVO_GAME_PROGRAM + " --headless " + arguments + " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    std::string text;
    char buffer[512];
    while (out && fgets(buffer, sizeof buffer, out)) text += buffer;
    // If the shell can't be started the status is -1, which WEXITSTATUS turns into 255, so the
    // tests see a failure.
    const int status = out ? pclose(out) : -1;
    return {WEXITSTATUS(status), text};
}

TEST(Soak, PlaysTheLevelsAndLeavesTheSaveItCheckedInTheDataFolder) {
    test::TempFolder dir;
    const SoakRun run = Soak("--soak 4 --seed 3 --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.status, 0) << run.line;
    // Wins and losses may vary, but at least one profile check must have run: `[1-9][0-9]*`
    // doesn't match 0, so a soak that checked nothing fails.
    EXPECT_TRUE(
        std::regex_search(run.line, std::regex("^soak: 4 levels, [0-9]+ wins, [0-9]+ losses, .*"
                                               "[1-9][0-9]* profile checks, 0 mismatches, .*seed 3\n$")))
        << run.line;
    // Reads the save with the default pass phrase, as a normal start without a settings file
    // would.
    const Orvo::SecurityResult saved =
        Orvo::SaveFile::Read(dir / "data/save.dat", Orvo::SaveSettings{}.passPhrase);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_TRUE(Orvo::ParseUserData(*saved.text)) << *saved.text;
    // The ad network's answers of the last level, and interstitials asked for often.
    EXPECT_NE(test::ReadText(dir / "data/ads.json").find("\"rewarded\""), std::string::npos);
    EXPECT_NE(test::ReadText(dir / "data/remote_config.json").find("games_for_interstitial"),
              std::string::npos);
}

TEST(Soak, WithoutADataFolderItNeverTouchesThePlayersAndCleansUpItsOwn) {
    test::TempFolder dir;
    // The temporary folder has to exist before the run, both for the program to use and for
    // is_empty below. `home` is deliberately not created.
    std::filesystem::create_directories(dir / "tmp");
    const SoakRun run = Soak("--soak 1 --seed 3", "XDG_DATA_HOME=" + (dir / "home").string() +
                                                      " TMPDIR=" + (dir / "tmp").string());
    ASSERT_EQ(run.status, 0) << run.line;
    // Since nothing here made `home`, its existence would mean the soak had written to the
    // player's data folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "home"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "tmp"));
}

// On a full disk the soak once ran on at full speed for good, waiting for a save that never came.
TEST(Soak, OnAFullDiskItStopsSayingTheSaveWasNotWritten) {
    test::TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    test::WriteText(dir / "data" / "remote_config.json", "{}");
    // No file may grow past 0 bytes, and going past it fails the write instead of ending the game.
    const SoakRun run =
        Soak("--soak 2 --seed 3 --data-dir " + (dir / "data").string(), "trap '' XFSZ; ulimit -f 0;");
    EXPECT_EQ(run.status, 1) << run.line;
    EXPECT_NE(run.line.find("stopped: save not written"), std::string::npos) << run.line;
}

}  // namespace
#endif
