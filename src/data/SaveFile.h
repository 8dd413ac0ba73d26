// The save file as a whole: one sealed text (see Security), read in full and replaced atomically, so
// a crash while saving leaves the previous save in place. Errors name the file.
//
//   SaveFileResult json = SaveFile::Read(folder / "save.dat", settings.passPhrase);
//   if (json.fault == SaveFileFault::Damaged) ...   // read, but no save: may be moved aside
//   if (auto problem = SaveFile::Write(path, json, settings.passPhrase)) Log::Warning(*problem);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/Security.h"

namespace Orvo {

enum class SaveFileFault {
    None,        // read and opened
    Missing,     // no file there: a first run
    Unreadable,  // there, but the system gave no bytes (no permission, an I/O error, not a file)
    Damaged,     // read, but not a save under this pass phrase (not Base64, bad padding, far too large)
};

struct SaveFileResult : SecurityResult {
    SaveFileFault fault = SaveFileFault::None;
};

class SaveFile {
public:
    // The plaintext, or why the file could not be opened ("FILE: no such file", "FILE: bad padding ...").
    // A symbolic link is followed.
    static SaveFileResult Read(const std::filesystem::path& path, std::string_view passPhrase);
    // Empty on success, else the reason; the old file stays as it was on failure. A symbolic link
    // stays one: the file it points to is replaced.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view plainText,
                                            std::string_view passPhrase);
};

}  // namespace Orvo
