#include "engine/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/KeptAside.h"
#include "engine/PlayersFiles.h"
#include "engine/WholeFile.h"

namespace engine {

namespace {

// Far more than the few keys the game keeps; a larger file is taken for damaged.
constexpr size_t kLargestFile = size_t(4) << 20;

// Drops every key whose value no Get reads, so that what is written back is flat, however deep
// the file was nested; returns the dropped keys.
std::vector<std::string> KeepScalars(nlohmann::json& values) {
    std::vector<std::string> dropped;
    for (auto it = values.begin(); it != values.end();) {
        if (it->is_number() || it->is_string() || it->is_boolean()) {
            ++it;
        } else {
            dropped.push_back(it.key());
            it = values.erase(it);
        }
    }
    return dropped;
}

}  // namespace

PreferenceStore::PreferenceStore() : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

PreferenceStore::~PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_->contains(key);
}

PreferenceStore::PreferenceStore(std::filesystem::path file, Access access) : PreferenceStore() {
    file_ = std::move(file);
    access_ = access;
    if (const PlayersFile players = FollowPlayersLinks(file_); !players.refused.empty()) {
        access_ = Access::ReadOnly;
        Log::Error(Format("Preferences file {0}; it is not read, and preferences are not written this run",
                          players.refused));
        return;
    }
    const WholeFile read = ReadWholeFile(file_, kLargestFile);
    if (read.fault == WholeFileFault::Missing) return;
    if (read.fault == WholeFileFault::Unreadable) {
        // Saying nothing of what is in it, it must not be written over.
        access_ = Access::ReadOnly;
        Log::Error(
            Format("Preferences file {0}; it is left as it is, and preferences are not written this run",
                   read.error));
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(read.text, nullptr, false);
    if (parsed.is_object()) {
        *values_ = std::move(parsed);
        const std::vector<std::string> dropped = KeepScalars(*values_);
        std::string keys;
        for (const std::string& key : dropped) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        if (!dropped.empty()) {
            Log::Warning(Format("Preferences file {0}: dropped {1}, which hold no number, string or boolean",
                                file_.string(), keys));
        }
        return;
    }
    if (access_ == Access::ReadOnly) {
        Log::Error(Format("Preferences file {0} is unreadable; starting from defaults", file_.string()));
        return;
    }
    const std::filesystem::path aside = KeepAside(file_, std::chrono::system_clock::now(), true);
    if (aside.empty()) {
        // Writing now would destroy the only copy.
        access_ = Access::ReadOnly;
        Log::Error(
            Format("Preferences file {0} is unreadable and could not be kept aside; starting from "
                   "defaults, and it is not written this run",
                   file_.string()));
        return;
    }
    Log::Error(Format("Preferences file {0} is unreadable; starting from defaults (old file kept as {1})",
                      file_.string(), aside.string()));
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_->find(key);
    if (it == values_->end() || !it->is_number_integer()) return fallback;
    // A hand-edited file may hold any whole number; one an int cannot hold is no value for it.
    if (it->is_number_unsigned()) {
        const auto u = it->get<uint64_t>();
        return u <= uint64_t(std::numeric_limits<int>::max()) ? int(u) : fallback;
    }
    const auto i = it->get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? int(i) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_->find(key);
    if (it == values_->end() || !it->is_number()) return fallback;  // 2 is as good a float as 2.0
    const double d = it->get<double>();
    return std::isfinite(d) && std::abs(d) <= double(std::numeric_limits<float>::max()) ? float(d) : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    (*values_)[key] = value;
    Changed();
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    (*values_)[key] = double(value);
    Changed();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    (*values_)[key] = value;
    Changed();
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_->erase(key);
    Changed();
}

void PreferenceStore::DeleteAll() {
    *values_ = nlohmann::json::object();
    Changed();
}

void PreferenceStore::Changed() {
    pending_ = true;
    if (now_ >= nextTry_) Save();
}

void PreferenceStore::Save() {
    pending_ = false;
    if (file_.empty() || access_ == Access::ReadOnly) return;
    // A string set from outside may be no UTF-8: it is written with replacement characters.
    if (WriteFileAtomically(file_, values_->dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        writeFailure_.Cleared(Format("Preferences written to {0} again", file_.string()));
        retryDelay_ = nextTry_ = 0.0;
        return;
    }
    writeFailure_.Failed(LogLevel::Error,
                         Format("Could not write preferences to {0}, will retry", file_.string()));
    // A full disk is not hammered at every set: the next try comes ever later.
    pending_ = true;
    retryDelay_ = std::clamp(retryDelay_ * 2, kFirstRetryDelay, kLongestRetryDelay);
    nextTry_ = now_ + retryDelay_;
}

void PreferenceStore::Update(double now) {
    now_ = now;
    if (pending_ && now >= nextTry_) Save();
}

void PreferenceStore::Flush() {
    if (pending_) Save();
}

PreferenceStore& PreferenceStore::Current() {
    return Engine::Current().prefs;
}

}  // namespace engine
