/*
 * Turns the ad network's JSON file into fields of SdkSettings, key by key, so that one bad value
 * costs only that key. ReadAdNetworkSettings parses the file and hands the root object to a
 * Reader, which checks each value before writing it. Whatever is absent or refused leaves the
 * field as the caller passed it, so the settings must already hold their defaults. Unknown names
 * are only logged.
 */
#include "sdk/AdNetworkSettings.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"

namespace sdk {

namespace {

using Json = nlohmann::json;

class Reader {
public:
    explicit Reader(const std::filesystem::path& file) : file_(file.string()) {}

    void Flag(const Json& object, const std::string& path, const char* key, bool& out) const {
        const auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_boolean()) {
            out = it->get<bool>();
        } else {
            Refuse(path + key, "must be true or false");
        }
    }

    // The type is tested before the range, because reading a string as a double would throw. Whole
    // numbers and both bounds pass: 0, 1 and 3600 are taken, while -1 and 3601 are refused.
    void Seconds(const Json& object, const std::string& path, const char* key, float& out) const {
        const auto it = object.find(key);
        if (it == object.end()) return;
        // An hour is far beyond any ad and keeps the sums of the real-time clock exact enough.
        if (it->is_number() && it->get<double>() >= 0.0 && it->get<double>() <= 3600.0) {
            out = it->get<float>();
        } else {
            Refuse(path + key, "must be a number of seconds from 0 to 3600");
        }
    }

    // `shown` is false for the banner, which has no show settings: there showFails and adSeconds
    // are not read, and the loop at the end reports them as unknown, for example as
    // banner.showFails.
    void Unit(const Json& root, const char* key, AdUnitBehaviour& out, bool shown) const {
        const auto it = root.find(key);
        if (it == root.end()) return;
        const std::string path = std::string(key) + ".";
        if (!it->is_object()) {
            Refuse(key, "must be an object");
            return;
        }
        Flag(*it, path, "fill", out.fill);
        Seconds(*it, path, "loadSeconds", out.loadSeconds);
        if (shown) {
            Flag(*it, path, "showFails", out.showFails);
            Seconds(*it, path, "adSeconds", out.adSeconds);
        }
        for (const auto& [name, value] : it->items()) {
            // These names must match the ones read above; a key read there but left out here would
            // take effect and still be logged as ignored.
            const bool known = name == "fill" || name == "loadSeconds" ||
                               (shown && (name == "showFails" || name == "adSeconds"));
            if (!known) Unknown(path + name);
        }
    }

    void Refuse(const std::string& key, const char* rule) const {
        engine::Log::Error(engine::Format("{0}: {1} {2}; keeping the default", file_, key, rule));
    }
    void Unknown(const std::string& key) const {
        engine::Log::Warning(engine::Format("{0}: unknown key {1} ignored", file_, key));
    }

    const std::string file_;
};

}  // namespace

void ReadAdNetworkSettings(const std::filesystem::path& file, SdkSettings& settings) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const Json root = Json::parse(text.str(), nullptr, false);
    const Reader reader(file);
    // With exceptions turned off, a syntax error or an empty file gives a discarded value, which
    // is not an object, so both end here just as a top-level array does.
    if (!root.is_object()) {
        engine::Log::Error(file.string() + ": not a JSON object; the ad network keeps its defaults");
        return;
    }
    reader.Flag(root, "", "online", settings.online);
    reader.Flag(root, "", "rewardAfterClose", settings.rewardAfterClose);
    reader.Unit(root, "interstitial", settings.interstitial, true);
    reader.Unit(root, "rewarded", settings.rewarded, true);
    reader.Unit(root, "banner", settings.banner, false);
    for (const auto& [name, value] : root.items()) {
        if (name != "online" && name != "rewardAfterClose" && name != "interstitial" && name != "rewarded" &&
            name != "banner") {
            reader.Unknown(name);
        }
    }
}

}  // namespace sdk
