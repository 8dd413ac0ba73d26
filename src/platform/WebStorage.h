// The browser keeps the data folder in IndexedDB (mounted and loaded by the page before the game
// starts); a file written there lasts only once the folder is flushed back to it.
#pragma once

namespace platform {

// From now on, every file written atomically is followed by a flush of the data folder.
void FlushDataFolderAfterEachWrite();

}  // namespace platform
