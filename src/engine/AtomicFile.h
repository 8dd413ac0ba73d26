// Writes a whole file so that a crash or power loss leaves either the old or the new content:
// a temporary file beside it, flushed to disk, then renamed over the target.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// False (and the old file untouched) if any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// Called with the path after each file written here. Where files only last once flushed (a
// browser's IndexedDB), the platform sets it; an empty function clears it.
void SetFileWrittenHook(std::function<void(const std::filesystem::path&)> hook);

}  // namespace engine
