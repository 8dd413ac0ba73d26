// Stand-in for the remote-configuration service. Defaults are registered by key; a fetch reads the
// "remote" values from a JSON object in a file (the file named by $ORVO_REMOTE_CONFIG, else
// remote_config.json in the data folder) and activates them. Both requests complete in the
// background (sdk/Background.h), in order; completions must only record that they ran.
//
//   sdk::RemoteConfig remote(sdk::RemoteConfig::ChosenFile(engine.DataFolder()));
//   remote.SetDefaultsAsync({{"games_for_rating", 20}}, [&](bool) { defaultsSet = true; });
//   int64_t games = remote.GetValue("games_for_rating").LongValue();   // once a completion ran
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/Background.h"

namespace sdk {

// One value as the service holds it; each reading gives a usable value, never an error.
class RemoteConfigValue {
public:
    explicit RemoteConfigValue(nlohmann::json value) : value_(std::move(value)) {}
    std::string StringValue() const;  // strings as they are, other values as JSON text
    double DoubleValue() const;       // 0 unless a number or a bool
    bool BooleanValue() const;        // a bool, or a number other than 0
    int64_t LongValue() const;        // fractions dropped, saturated to 64 bits; 0 unless a number or a bool

private:
    nlohmann::json value_;
};

class RemoteConfig {
public:
    using Completion = std::function<void(bool success)>;

    explicit RemoteConfig(std::filesystem::path file);
    // Waits for the request under way; requests not yet started are dropped without completing.
    ~RemoteConfig() = default;
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // $ORVO_REMOTE_CONFIG if set, else remote_config.json in `dataFolder` (none without a folder).
    static std::filesystem::path ChosenFile(const std::filesystem::path& dataFolder);

    // Registers the value a key reads as until a fetch activates another; a JSON object of scalars.
    void SetDefaultsAsync(nlohmann::json defaults, Completion done);
    // Reads the file and activates its values. A missing file fails quietly, one that is not a JSON
    // object fails with a warning. A value that cannot stand for its key's default (a number for a
    // number key, an integral one for an integer key, else the same type) is ignored with a warning
    // naming the key; the others are activated.
    void FetchAndActivateAsync(Completion done);
    // The activated value, else the registered default, else null (which reads as 0, false, "").
    RemoteConfigValue GetValue(const std::string& key) const;

private:
    bool FetchAndActivate();
    // Activates every value that fits its key's default; returns what was ignored and why.
    std::vector<std::string> Activate(const nlohmann::json& fetched);

    const std::filesystem::path file_;
    mutable std::mutex mutex_;  // the values, read on the main thread while a request writes them
    nlohmann::json defaults_ = nlohmann::json::object();
    nlohmann::json active_ = nlohmann::json::object();
    Background background_;  // last: the request under way ends before everything it uses goes
};

}  // namespace sdk
