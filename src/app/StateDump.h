// The running level's state as JSON, written at exit for scripted runs and tests:
// {"state", "eggCount", "levelEggCount", "tail", "earnedCoins", "bonus", "leader": [x, y, z],
//  "node", "frames"}. Without a level controller only "state": "none" and "frames" are set.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace app {

nlohmann::json GameplayState(long frames);
// Adds the ad the ad network draws over the game, if any, on top of "screens" ("AdInterstitial",
// "AdRewardedVideo").
void AddAdOnScreen(nlohmann::json& state);
// False, with the reason in `error`, when the file cannot be written.
bool WriteStateDump(const std::string& path, long frames, std::string& error);

}  // namespace app
