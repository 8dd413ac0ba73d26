// Settings of one install that are not tunables, read from "settings.json" in the data folder (in
// a browser, the one served beside the page):
//   {"savePassPhrase": "..."}
// Missing keys keep their defaults. The values are secrets: never log them.
#pragma once

#include <filesystem>
#include <string>

#include "data/SaveSettings.h"

namespace app {

struct InstallSettings {
    Orvo::SaveSettings save;
};

// The defaults when the file is missing; when it is malformed, the defaults and one error naming
// the file and the field.
InstallSettings LoadInstallSettings(const std::filesystem::path& dataFolder);

}  // namespace app
