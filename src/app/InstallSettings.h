// Settings of one install that are not tunables, read from "settings.json" in the data folder (in
// a browser, the one served beside the page):
//   {"savePassPhrase": "...", "adAppKey": "...",
//    "storePage": "https://...?id=com.orvo.game",       (the rating popup's store page)
//    "socialApp": "fb://page/...", "socialWeb": "https://...",   (the social page, app and web)
//    "shareBase": "https://.../"}                                 (where shared level links lead)
// Missing keys keep their defaults. The pass phrase and the ad key are secrets: never log them.
// A file that is there but cannot be used (unreadable, not a JSON object, a bad pass phrase)
// leaves the pass phrase unknown, and with it the save untouched: see SaveSettings. In a browser,
// the page writes "settings.json.unavailable" with the reason instead when the server had a
// settings file but it could not be fetched, which counts the same.
#pragma once

#include <filesystem>
#include <string>

#include "data/Config.h"
#include "data/SaveSettings.h"
#include "gameplay/LevelLink.h"
#include "ui/Links.h"

namespace app {

inline constexpr const char* kInstallSettingsFile = "settings.json";
inline constexpr const char* kInstallSettingsUnavailable = "settings.json.unavailable";

struct InstallSettings {
    Orvo::SaveSettings save;
    std::string adAppKey = Orvo::Config::kDefaultAdAppKey;  // the ad network's application key
    Orvo::LinkSettings links;
    std::string shareBase = Orvo::kDefaultShareBase;  // the page a shared level's link opens
};

// The defaults when the file is missing; when a value is malformed, its default and one error
// naming the file and the field.
InstallSettings LoadInstallSettings(const std::filesystem::path& dataFolder);

}  // namespace app
