// The save file as a whole: one sealed text (see Security), read in full and replaced atomically, so
// a crash while saving leaves the previous save in place. Errors name the file.
//
//   SecurityResult json = SaveFile::Read(folder / "save.dat", settings.passPhrase);
//   if (auto problem = SaveFile::Write(path, json, settings.passPhrase)) Log::Warning(*problem);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/Security.h"

namespace Orvo {

class SaveFile {
public:
    // The plaintext, or why the file could not be opened ("FILE: no such file", "FILE: bad padding ...").
    static SecurityResult Read(const std::filesystem::path& path, std::string_view passPhrase);
    // Empty on success, else the reason; the old file stays as it was on failure.
    static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view plainText,
                                            std::string_view passPhrase);
};

}  // namespace Orvo
