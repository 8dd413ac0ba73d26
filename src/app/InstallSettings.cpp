#include "app/InstallSettings.h"

#include <fstream>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"

namespace app {

InstallSettings LoadInstallSettings(const std::filesystem::path& dataFolder) {
    InstallSettings settings;
    const std::filesystem::path file = dataFolder / "settings.json";
    std::ifstream in(file);
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        engine::Log::Error(file.string() + ": not a JSON object; using the default settings");
        return settings;
    }
    if (auto it = j.find("savePassPhrase"); it != j.end()) {
        if (it->is_string() && !it->get<std::string>().empty()) {
            settings.save.passPhrase = it->get<std::string>();
        } else {
            engine::Log::Error(file.string() +
                               ": savePassPhrase must be a non-empty string; using the default");
        }
    }
    return settings;
}

}  // namespace app
