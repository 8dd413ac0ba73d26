// Writes a whole file so that a crash or power loss leaves either the old or the new content:
// a temporary file beside it, flushed to disk, then renamed over the target. The temporary file
// has a name of its own each time ("<file>.tmp-" and random letters) and is made new, never
// opened through a link planted there. A file that is a symbolic link stays one: the file it
// finally points to is replaced, with the same access rights.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// False if any step fails (or the links go round in a loop); the old file is untouched unless only
// the last step failed, after which the new content is in place but may not survive a power loss.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that writes cut short (by a crash or a power loss) left directly in
// `folder`. Only for the one who knows no write is under way there: the holder of its lock.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// The steps of a write, in order.
enum class WriteStep { Create, Write, Flush, Rename, FolderFlush };
// For tests of what a failing disk does: each step asks the fault first and fails as an I/O
// error would when it answers true. Returns the previous fault; an empty one fails nothing.
using WriteFault = std::function<bool(WriteStep)>;
WriteFault SetWriteFault(WriteFault fault);
// Called with the path after each file written here. Where files only last once flushed (a
// browser's IndexedDB), the platform sets it; an empty function clears it.
void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace engine
