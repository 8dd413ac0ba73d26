/*
 * Settles where a soak run keeps its data: the folder given, or one in the temporary folder that
 * lasts as long as this object.
 */
#include "app/SoakDataFolder.h"

#include <unistd.h>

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
        path_ = std::filesystem::temp_directory_path() / ("orvo-soak-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise bring its contents
        // into this run.
        std::filesystem::remove_all(path_);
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
