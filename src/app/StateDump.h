// The running level's state as JSON, written at exit for scripted runs and tests:
// {"state", "eggCount", "levelEggCount", "tail", "earnedCoins", "bonus", "leader": [x, y, z],
//  "node", "frames", "screens": the open screens and popups bottom to top, "buttons": every visible,
//  interactable button as {"name", "screen", "rect": [x, y, w, h]} in window pixels from the top
//  left, "message": the message to the player showing, if any}. Without a level controller the
//  level's fields are left out and "state" is "none". While the level editor is open, "editor"
//  holds its mode, level and the level its modes assemble.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace app {

nlohmann::json GameplayState(long frames);
// False, with the reason in `error`, when the file cannot be written.
bool WriteStateDump(const std::string& path, long frames, std::string& error);

}  // namespace app
