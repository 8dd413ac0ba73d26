/*
 * Decides whether this run may save, and why not, from the folder's sharing, another browser tab
 * and the lock. The first obstacle found fills both the reason and the player's message; with
 * none, both stay empty.
 */
#include "app/DataFolderAccess.h"

#include "engine/PlayersFiles.h"

namespace app {

DataFolderAccess JudgeDataFolder(const std::filesystem::path& folder, const engine::DataFolderLock& lock,
                                 bool anotherTab) {
    DataFolderAccess access;
    // Another tab overrides a granted lock. A shared folder does not clear `held`, so `held` alone
    // does not mean that saves are written.
    access.held = lock.Held() && !anotherTab;
    if (std::string shared = engine::SharedFolderReason(folder); !shared.empty()) {
        access.shared = true;
        access.notWritten = std::move(shared);
        access.message = "The data folder is shared with other users: nothing is saved.";
    } else if (anotherTab) {
        access.notWritten = "another tab has the data folder";
        access.message = "The game is open in another tab: this one saves nothing.";
    } else if (lock.HeldElsewhere()) {
        access.notWritten = lock.Problem();
        access.message = "The game is open twice: this one saves nothing.";
    } else if (!lock.Held()) {
        access.notWritten = lock.Problem();
        access.message = "The data folder cannot be written: nothing is saved.";
    }
    return access;
}

}  // namespace app
