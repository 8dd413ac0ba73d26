// The data folder of a soak run: the one given, or a fresh one removed afterwards, so that a soak
// never plays over a player's progress. Its remote configuration, unless it has one, asks for an
// interstitial every other game, so that the run sees them.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class SoakDataFolder {
public:
    // `chosen` empty: a new folder in the temporary folder. Throws std::runtime_error naming the
    // folder when it cannot be made or written.
    explicit SoakDataFolder(const std::string& chosen);
    ~SoakDataFolder();
    SoakDataFolder(const SoakDataFolder&) = delete;
    SoakDataFolder& operator=(const SoakDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool temporary_ = false;
};

}  // namespace app
