// The browser keeps the data folder in IndexedDB (mounted and loaded by the page before the game
// starts); a file written there lasts only once the folder is flushed back to it.
#pragma once

namespace platform {

// From now on, every file written atomically is followed by a flush of the data folder.
void FlushDataFolderAfterEachWrite();

// True unless another tab of the game held the page's lock on the data folder when this one
// started (the browser's file locks grant every lock, so tabs meet only there).
bool PageHoldsDataFolder();

// Where the page puts the install's settings.json when the server has one beside the page: in
// memory only, so no setting (the save's pass phrase) is kept in the browser's storage.
inline constexpr const char* kInstallSettingsFolder = "/install";

}  // namespace platform
