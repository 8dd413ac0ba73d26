/*
 * Chooses one base folder from the argument, the environment or the system's temporary folder,
 * then makes sure it exists before returning it.
 */
#include "engine/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

std::filesystem::path ResolveDataFolder(const std::string& chosen) {
    std::filesystem::path folder;
    if (!chosen.empty()) {
        folder = chosen;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = std::filesystem::path(xdg) / "orvo";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = std::filesystem::path(home) / ".local" / "share" / "orvo";
    } else {
        folder = std::filesystem::temp_directory_path() / "orvo";
    }
    // The result of creating is not the test, since an existing folder also reports that nothing
    // was created; ec only adds the reason to the message.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create the data folder " + folder.string() +
                                 (ec ? ": " + ec.message() : std::string()));
    }
    return folder;
}

}  // namespace engine
