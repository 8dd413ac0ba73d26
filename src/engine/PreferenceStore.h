// Key-value settings and counters kept in one JSON file in the data folder. Every set is written
// through at once, atomically. A missing file is an empty store; a corrupt one is reported once,
// kept aside as "<file>.corrupt" and replaced by an empty store.
//
//   prefs.SetInt("PlayCount", prefs.GetInt("PlayCount", 0) + 1);
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class PreferenceStore {
public:
    // A store that lives in memory only (tests, tools).
    PreferenceStore() = default;
    explicit PreferenceStore(std::filesystem::path file);

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }
    static PreferenceStore& Current();

private:
    void Save() const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
