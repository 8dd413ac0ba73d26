/*
 * Keeps settings as one JSON object in memory, loaded once by the constructor and written out
 * whole after each change. Reads never touch the file and give the fallback for a missing key or
 * an unsuitable value. An empty path turns saving off.
 */
#include "engine/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad text parses to a discarded value, which is no object. Valid JSON of
    // another kind, such as a list, is set aside too.
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_object()) {
        values_ = std::move(parsed);
        return;
    }
    std::error_code ignored;
    const std::filesystem::path aside = file_.string() + ".corrupt";
    std::filesystem::rename(file_, aside, ignored);
    Log::Error(Format("Preferences file {0} is unreadable; starting from defaults (old file kept as {1})",
                      file_.string(), aside.string()));
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    // A hand-edited file may hold any whole number; one an int cannot hold is no value for it.
    if (it->is_number_unsigned()) {
        // Checked as unsigned first: read as int64_t, 18446744073709551615 would turn into -1 and
        // pass the range test.
        const auto u = it->get<uint64_t>();
        return u <= uint64_t(std::numeric_limits<int>::max()) ? int(u) : fallback;
    }
    const auto i = it->get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? int(i) : fallback;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return fallback;  // 2 is as good a float as 2.0
    const double d = it->get<double>();
    // The range is tested before narrowing, so 1e300 gives the fallback.
    return std::isfinite(d) && std::abs(d) <= double(std::numeric_limits<float>::max()) ? float(d) : fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    values_[key] = double(value);
    Save();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void PreferenceStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}

void PreferenceStore::DeleteAll() {
    // Must be an object: a default json is null, which the next load would treat as corrupt.
    values_ = nlohmann::json::object();
    Save();
}

// A failed write is only logged; the value stays in memory and the next change writes everything
// again.
void PreferenceStore::Save() const {
    if (file_.empty()) return;
    if (!WriteFileAtomically(file_, values_.dump(2))) {
        Log::Error(Format("Could not write preferences to {0}", file_.string()));
    }
}

PreferenceStore& PreferenceStore::Current() {
    return Engine::Current().prefs;
}

}  // namespace engine
