#include "app/SoakDataFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "engine/DataFolder.h"

namespace app {

namespace {
constexpr const char* kRemoteConfig =
    R"({"games_for_interstitial": 2, "first_interstitial_capping_time": 10, "interstitial_capping_time": 10})";
}

SoakDataFolder::SoakDataFolder(const std::string& chosen) : temporary_(chosen.empty()) {
    if (temporary_) {
        // Made new with a name no one could take first: a folder another user planted under a
        // name known ahead would be theirs to write into.
        std::string name = (std::filesystem::temp_directory_path() / "orvo-soak-XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for the soak in " + name);
        path_ = name;
    }
    path_ = engine::ResolveDataFolder(temporary_ ? path_.string() : chosen);
    const std::filesystem::path config = path_ / "remote_config.json";
    if (std::filesystem::exists(config)) return;
    std::ofstream out(config);
    out << kRemoteConfig << '\n';
    if (!out) throw std::runtime_error("cannot write " + config.string());
}

SoakDataFolder::~SoakDataFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (temporary_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace app
