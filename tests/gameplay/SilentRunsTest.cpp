// Runs without a window open no sound device, though their level is won with sounds: OpenAL Soft is
// pointed at its wave-file output, and no file may appear.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TempFolder.h"

#if defined(ORVO_GAME_PROGRAM) && defined(ORVO_LEVEL_TOOL)
namespace {

TEST(SilentRuns, TheHeadlessGameAndTheLevelToolOpenNoSoundDevice) {
    const test::TempFolder dir;
    const std::string level = std::string(ORVO_TEST_DATA) + "/levels/loop.json";
    test::WriteText(dir / "input.txt", "5 swipe right\n27 swipe right\n121 swipe down\n");
    const std::string runs[] = {
        std::string(ORVO_LEVEL_TOOL) + " solve " + level,
        std::string(ORVO_GAME_PROGRAM) + " --headless --seed 3 --frames 300 --level " + level + " --input " +
            (dir / "input.txt").string() + " --data-dir " + (dir / "data").string(),
    };
    const auto wave = dir / "out.wav";
    test::WriteText(dir / "alsoft.conf", "[general]\ndrivers=wave\n[wave]\nfile=" + wave.string() + "\n");
    for (const std::string& run : runs) {
        SCOPED_TRACE(run);
        std::filesystem::remove(wave);
        const std::string command = "ALSOFT_CONF=" + (dir / "alsoft.conf").string() + " " + run + " >" +
                                    (dir / "log.txt").string() + " 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << test::ReadText(dir / "log.txt");
        EXPECT_FALSE(std::filesystem::exists(wave)) << test::ReadText(dir / "log.txt");
    }
}

// Routine lines (a vibration, tunables at their defaults) once came with every level and buried
// the warnings: a level won from a fresh folder now logs nothing at all, unless asked to.
TEST(SilentRuns, AWonLevelLogsNothingRoutine) {
    const test::TempFolder dir;
    test::WriteText(dir / "input.txt", "30 swipe right\n300 swipe down\n");
    const std::string run = std::string(ORVO_GAME_PROGRAM) + " --headless --seed 3 --frames 600 --level " +
                            ORVO_TEST_DATA + "/levels/loop.json --input " + (dir / "input.txt").string() +
                            " --data-dir " + (dir / "data").string() + " 2>" + (dir / "log.txt").string();
    ASSERT_EQ(std::system(run.c_str()), 0) << test::ReadText(dir / "log.txt");
    EXPECT_EQ(test::ReadText(dir / "log.txt"), "");
    ASSERT_EQ(std::system(("ORVO_LOG_DEBUG=1 " + run).c_str()), 0);
    EXPECT_NE(test::ReadText(dir / "log.txt").find("[debug] Vibrate("), std::string::npos);
}

}  // namespace
#endif
