// How the desktop ad network behaves, read from "ads.json" in the data folder. Every key is
// optional and keeps its default (SdkSettings.h) when left out:
//   {"online": false, "rewardAfterClose": true,
//    "interstitial": {"fill": true, "loadSeconds": 1, "showFails": false, "adSeconds": 5},
//    "rewarded": {"fill": false},
//    "banner": {"fill": true, "loadSeconds": 1}}
#pragma once

#include <filesystem>

#include "sdk/SdkSettings.h"

namespace sdk {

// Fills the ad network's part of `settings` from `file`. A missing file changes nothing; a value
// that cannot be used keeps its default and is logged with the file and the key.
void ReadAdNetworkSettings(const std::filesystem::path& file, SdkSettings& settings);

}  // namespace sdk
