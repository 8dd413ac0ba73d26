// The folder for the player's files (save file, preferences, logs of the SDK stand-ins).
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// `chosen` if given, else $XDG_DATA_HOME/orvo, else ~/.local/share/orvo; created if missing.
// Throws std::runtime_error naming the folder if it cannot be created.
std::filesystem::path ResolveDataFolder(const std::string& chosen = "");

}  // namespace engine
