// Key-value settings and counters kept in one JSON file in the data folder: one object of numbers,
// strings and booleans. Every set is written through at once, atomically; a write that fails is
// kept pending and tried again ever later (Update), and at the end of the run (Flush); it is logged
// when it starts failing and when it works again. A missing file is an empty
// store; a corrupt one is reported once, kept aside as a save is ("<file>.corrupt-<UTC time>", see
// KeptAside.h) and replaced by an empty store, or, when it cannot be kept, left unwritten for the
// run; one the system would not give (no permission, an I/O error, a folder, another user's link)
// is left as it is and not written that run either; a key holding anything else (null, an array, an object)
// is dropped with one warning.
//
//   prefs.SetInt("PlayCount", prefs.GetInt("PlayCount", 0) + 1);
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Log.h"

namespace engine {

class PreferenceStore {
public:
    // A store that lives in memory only (tests, tools).
    PreferenceStore();
    enum class Access { ReadWrite, ReadOnly };
    // ReadOnly: the file is read, never written (another game holds the data folder).
    explicit PreferenceStore(std::filesystem::path file, Access access = Access::ReadWrite);
    ~PreferenceStore();
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Tries a pending write again once its wait is over; `now` is the real time since start.
    void Update(double now);
    // Writes a pending change now, whatever its wait (the run ends).
    void Flush();
    // True while a write failed and waits to be tried again.
    bool WriteFailing() const { return writeFailure_.Failing(); }
    // The wait before trying a failed write again doubles from the first to the longest.
    static constexpr double kFirstRetryDelay = 0.5, kLongestRetryDelay = 30.0;  // seconds

    const std::filesystem::path& File() const { return file_; }
    static PreferenceStore& Current();

private:
    // Writes now, or leaves the change pending while a failed write waits for its retry.
    void Changed();
    void Save();

    std::filesystem::path file_;
    Access access_ = Access::ReadWrite;
    std::unique_ptr<nlohmann::json> values_;  // an object; held apart so this header needs no JSON
    RepeatedFailure writeFailure_;
    bool pending_ = false;     // a change not written yet
    double now_ = 0.0;         // as last given to Update
    double retryDelay_ = 0.0;  // seconds; 0 while writes succeed
    double nextTry_ = 0.0;
};

}  // namespace engine
