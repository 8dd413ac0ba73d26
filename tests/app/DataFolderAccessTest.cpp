/*
 * Sets up one folder for each state a data folder can be in, takes a real lock on it and checks
 * what JudgeDataFolder concludes from the folder, the lock and the other-tab flag.
 */
#include "app/DataFolderAccess.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Each reason not to write says its own: only a lock another game holds is "open twice".
TEST(DataFolderAccess, EachReasonNotToWriteTellsThePlayerItsOwn) {
    test::TempFolder dir;
    for (const char* name : {"free", "taken", "unwritable", "shared"}) fs::create_directories(dir / name);
    // A directory where the lock file belongs keeps that file from being opened for writing.
    fs::create_directories(dir / "unwritable" / engine::DataFolderLock::kFileName);
    fs::permissions(dir / "shared", fs::perms::all);
    // Lives through the whole loop, so the loop's own lock on this folder fails.
    const engine::DataFolderLock first(dir / "taken");
    const struct {
        const char* folder;
        bool anotherTab;
        bool held;
        const char* message;
    } cases[] = {
        {"free", false, true, ""},
        {"free", true, false, "The game is open in another tab: this one saves nothing."},
        {"taken", false, false, "The game is open twice: this one saves nothing."},
        {"unwritable", false, false, "The data folder cannot be written: nothing is saved."},
        {"shared", false, true, "The data folder is shared with other users: nothing is saved."},
    };
    for (const auto& c : cases) {
        const engine::DataFolderLock lock(dir / c.folder);
        const app::DataFolderAccess access = app::JudgeDataFolder(dir / c.folder, lock, c.anotherTab);
        EXPECT_EQ(access.held, c.held) << c.folder;
        EXPECT_EQ(access.message, c.message) << c.folder;
        // The shared folder is held and still has a message, so notWritten has to follow the
        // message and not held.
        EXPECT_EQ(access.notWritten.empty(), std::string(c.message).empty()) << c.folder;
        EXPECT_EQ(access.shared, std::string(c.folder) == "shared") << c.folder;
    }
}

}  // namespace
