// Whether this run may write into its data folder, and what the player is told when it may not:
// another game (or browser tab) holds it, it cannot be written, or other users may write into it
// (and so plant links and files there). The run reads what it can and writes nothing then.
//
//   const DataFolderAccess access = JudgeDataFolder(folder, lock, anotherTabHoldsIt);
//   if (!access.notWritten.empty()) ...   // read the save and preferences, write neither
#pragma once

#include <filesystem>
#include <string>

#include "engine/DataFolder.h"

namespace app {

struct DataFolderAccess {
    bool held = false;       // this run holds the folder's lock
    bool shared = false;     // others may write into the folder: nothing at all is written there
    std::string notWritten;  // why nothing is saved this run; empty when saves are written
    std::string message;     // what the player is told about it
};

// `anotherTab` is true in a browser tab that found the folder held by another tab of the game
// (the browser's own file locks grant every lock).
DataFolderAccess JudgeDataFolder(const std::filesystem::path& folder, const engine::DataFolderLock& lock,
                                 bool anotherTab);

}  // namespace app
