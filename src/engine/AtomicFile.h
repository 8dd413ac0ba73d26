// Writes a whole file so that a crash or power loss leaves either the old or the new content:
// a temporary file beside it, flushed to disk, then renamed over the target. The temporary file
// has a name of its own each time ("<file>.tmp-" and random letters) and is made new, never
// opened through a link planted there; a new file is the player's alone (0600). A file that is a
// symbolic link stays one: the file it finally points to is replaced, with the same access rights,
// but only when the links and that file are the player's (see PlayersFiles.h).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// False if any step fails (or the links go round in a loop, or are another user's); the old file is untouched
// unless only the last step failed, after which the new content is in place but may not survive a power loss.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that writes of `files` (names in `folder`, "save.dat") cut short by a
// crash or a power loss left there: plain files of the player's, named as this code names them, and
// nothing else. Only for the one who knows no write is under way there: the holder of its lock.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& files);

// The steps of a write, in order.
enum class WriteStep { Create, Write, Flush, Rename, FolderFlush };
// For tests of what a failing disk does: each step asks the fault first and fails as an I/O
// error would when it answers true. Returns the previous fault; an empty one fails nothing.
using WriteFault = std::function<bool(WriteStep)>;
WriteFault SetWriteFault(WriteFault fault);
// True when the fault fails `step` now (errno is then EIO): other writers of the player's files
// ask it too, so a test's failing disk fails them alike.
bool WriteFaultInjected(WriteStep step);
// Called with the path after each file written here. Where files only last once flushed (a
// browser's IndexedDB), the platform sets it; an empty function clears it.
void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace engine
