#include "app/InstallSettings.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Json.h"
#include "engine/Log.h"

namespace app {

namespace {
// Replaces `value` with the file's string at `key` when `valid` accepts it; otherwise logs why.
void ReadString(const nlohmann::json& j, const std::filesystem::path& file, const char* key,
                std::string& value, const std::function<bool(const std::string&)>& valid,
                const char* requirement) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string() && valid(it->get<std::string>())) {
        value = it->get<std::string>();
    } else {
        engine::Log::Error(
            engine::Format("{0}: {1} must be {2}; using the default", file.string(), key, requirement));
    }
}

bool NonEmpty(const std::string& text) {
    return !text.empty();
}

bool WebAddress(const std::string& url) {
    const std::string scheme = Orvo::LinkScheme(url);
    // The scheme alone is not enough: "http:" without the slashes is refused.
    return (scheme == "http" || scheme == "https") && url.find("://") != std::string::npos;
}

// A web address whose last query key is "id", with the package id after it.
bool StorePage(const std::string& url) {
    // An address ending in "?id=com.game" passes. "?uid=com.game" fails on the character before
    // "id=", and a further "&hl=en" or a fragment fails the last test, so the package id is the
    // very end of the address.
    const size_t id = url.rfind("id=");
    return WebAddress(url) && id != std::string::npos && id + 3 < url.size() &&
           (url[id - 1] == '?' || url[id - 1] == '&') && url.find_first_of("&#", id) == std::string::npos;
}

// A deep link of an app's own scheme (not a web or file address).
bool AppLink(const std::string& url) {
    const std::string scheme = Orvo::LinkScheme(url);
    // Something must follow the colon: "fb:" is three characters, the scheme plus one, and is
    // refused.
    return !scheme.empty() && scheme != "http" && scheme != "https" && scheme != "file" &&
           url.size() > scheme.size() + 1;
}
}  // namespace

InstallSettings LoadInstallSettings(const std::filesystem::path& dataFolder) {
    InstallSettings settings;
    const std::filesystem::path file = dataFolder / kInstallSettingsFile;
    // A file that is there but cannot be used says nothing of the pass phrase: the save must wait
    // for it to be mended rather than be read with the compiled-in one.
    const auto unusable = [&](const std::string& why) {
        engine::Log::Error(file.string() + ": " + why +
                           "; using the default settings, and no save is read or written");
        settings.save.passPhraseUnknown = file.string() + ": " + why;
        return settings;
    };
    if (std::ifstream failed(dataFolder / kInstallSettingsUnavailable); failed) {
        std::stringstream why;
        why << failed.rdbuf();
        return unusable("could not be fetched (" + why.str() + ")");
    }
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return settings;
    std::ifstream in(file);
    if (!in) return unusable("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return unusable("cannot be read");
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) return unusable("not a JSON object");
    // No default stands in for a bad pass phrase: the save waits for it to be mended.
    if (const auto phrase = j.find("savePassPhrase"); phrase != j.end()) {
        if (phrase->is_string() && !phrase->get<std::string>().empty()) {
            settings.save.passPhrase = phrase->get<std::string>();
        } else {
            settings.save.passPhraseUnknown = file.string() + ": savePassPhrase must be a non-empty string";
            engine::Log::Error(settings.save.passPhraseUnknown + "; no save is read or written until it is");
        }
    }
    ReadString(j, file, "adAppKey", settings.adAppKey, NonEmpty, "a non-empty string");
    ReadString(j, file, "storePage", settings.links.storePage, StorePage,
               "a web address ending with \"id=\" and the package id");
    ReadString(j, file, "socialApp", settings.links.socialApp, AppLink, "an app link such as fb://page/NAME");
    ReadString(j, file, "socialWeb", settings.links.socialWeb, WebAddress, "a web address");
    ReadString(
        j, file, "shareBase", settings.shareBase,
        [](const std::string& url) { return WebAddress(url) && url.find('#') == std::string::npos; },
        "a web address without \"#\"");
    return settings;
}

}  // namespace app
