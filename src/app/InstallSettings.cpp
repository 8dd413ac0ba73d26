#include "app/InstallSettings.h"

#include <fstream>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"

namespace app {

namespace {
// A non-empty string; anything else keeps the default with an error that never shows the value.
void ReadSecret(const nlohmann::json& j, const std::filesystem::path& file, const char* key,
                std::string& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string() && !it->get<std::string>().empty()) {
        out = it->get<std::string>();
    } else {
        engine::Log::Error(file.string() + ": " + key + " must be a non-empty string; using the default");
    }
}
}  // namespace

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
    ReadSecret(j, file, "savePassPhrase", settings.save.passPhrase);
    ReadSecret(j, file, "adAppKey", settings.adAppKey);
    return settings;
}

}  // namespace app
