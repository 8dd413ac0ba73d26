/*
 * Keeps two sets of values, defaults and activated ones, and looks a key up in the activated set
 * first. Requests run as tasks on the background worker, while GetValue may be called from another
 * thread, so both sets are touched only under the mutex. A fetch parses the file without the lock,
 * then fits each value to the type of its default. Defaults should therefore be registered before
 * the fetch is requested: a key with no default yet accepts any plain value.
 */
#include "sdk/RemoteConfig.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Log.h"

namespace sdk {

using Json = nlohmann::json;

std::string RemoteConfigValue::StringValue() const {
    if (value_.is_string()) return value_.get<std::string>();
    return value_.is_null() ? std::string() : value_.dump();
}

double RemoteConfigValue::DoubleValue() const {
    if (value_.is_number()) return value_.get<double>();
    return value_.is_boolean() && value_.get<bool>() ? 1.0 : 0.0;
}

bool RemoteConfigValue::BooleanValue() const {
    if (value_.is_boolean()) return value_.get<bool>();
    return value_.is_number() && value_.get<double>() != 0.0;
}

// Unsigned must be tested first, because is_number_integer() is also true for unsigned values, and
// one above the int64_t maximum has to saturate instead of wrapping.
int64_t RemoteConfigValue::LongValue() const {
    if (value_.is_number_unsigned()) {
        const uint64_t v = value_.get<uint64_t>();
        return v > uint64_t(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                 : int64_t(v);
    }
    if (value_.is_number_integer()) return value_.get<int64_t>();
    if (value_.is_number_float()) {
        // Converting a double outside 64 bits is undefined, so saturate first.
        const double v = std::trunc(value_.get<double>());
        // 2^63 itself is already too large, while -2^63 is the smallest int64_t, hence >= here and
        // a strict < below.
        if (v >= 0x1p63) return std::numeric_limits<int64_t>::max();
        if (v < -0x1p63) return std::numeric_limits<int64_t>::min();
        return int64_t(v);
    }
    return value_.is_boolean() && value_.get<bool>() ? 1 : 0;
}

RemoteConfig::RemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path RemoteConfig::ChosenFile(const std::filesystem::path& dataFolder) {
    // A variable that is set but empty counts as not set.
    if (const char* chosen = std::getenv("ORVO_REMOTE_CONFIG"); chosen && *chosen) return chosen;
    return dataFolder.empty() ? std::filesystem::path() : dataFolder / "remote_config.json";
}

void RemoteConfig::SetDefaultsAsync(Json defaults, Completion done) {
    background_.Post([this, defaults = std::move(defaults), done = std::move(done)] {
        bool ok = defaults.is_object();
        if (ok) {
            std::lock_guard lock(mutex_);
            // Merges key by key: a later call replaces the keys it names and leaves the others
            // registered.
            for (const auto& [key, value] : defaults.items()) defaults_[key] = value;
        }
        // Called after the lock is released, since the mutex is not recursive and a completion
        // that read a value would otherwise block on it.
        if (done) done(ok);
    });
}

void RemoteConfig::FetchAndActivateAsync(Completion done) {
    background_.Post([this, done = std::move(done)] {
        const bool ok = FetchAndActivate();
        if (done) done(ok);
    });
}

RemoteConfigValue RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (const auto it = active_.find(key); it != active_.end()) return RemoteConfigValue(*it);
    if (const auto it = defaults_.find(key); it != defaults_.end()) return RemoteConfigValue(*it);
    return RemoteConfigValue(Json());
}

bool RemoteConfig::FetchAndActivate() {
    std::error_code ec;
    if (file_.empty() || !std::filesystem::is_regular_file(file_, ec)) return false;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value. That is not an object, so it
    // takes the same path as valid JSON of the wrong kind.
    const Json fetched = Json::parse(text.str(), nullptr, false);
    if (!fetched.is_object()) {
        engine::Log::Warning(
            engine::Format("Remote configuration {0} ignored: expected a JSON object", file_.string()));
        return false;
    }
    for (const std::string& problem : Activate(fetched)) {
        engine::Log::Warning(engine::Format("Remote configuration {0}: {1}", file_.string(), problem));
    }
    return true;
}

namespace {
// The fetched value in the shape of the key's default (7.0 for an integer key becomes 7), or null
// when it cannot stand for it.
Json Fitted(const Json& value, const Json* known) {
    // Null counts as primitive, so it needs its own test; arrays and objects are refused by the
    // first one.
    if (!value.is_primitive() || value.is_null()) return Json();
    if (!known) return value;
    if (known->is_number_integer()) {
        if (value.is_number_integer()) return value;
        if (!value.is_number_float()) return Json();
        const double v = value.get<double>();
        // 7.0 becomes 7, while 7.5 is refused. The bound keeps the conversion below within
        // int64_t.
        const bool integral = std::isfinite(v) && std::trunc(v) == v && std::abs(v) < 0x1p63;
        return integral ? Json(int64_t(v)) : Json();
    }
    // Integer defaults were dealt with above, so this is a fractional default such as 0.5, for
    // which a fetched 3 is also accepted.
    if (known->is_number()) return value.is_number() ? value : Json();
    return known->type() == value.type() ? value : Json();
}

// Tests in the same order as Fitted, so the warning names the rule that refused the value; keep
// the two in step.
const char* Expected(const Json* known) {
    if (!known) return "a plain value";
    if (known->is_number_integer()) return "an integer";
    if (known->is_number()) return "a number";
    if (known->is_boolean()) return "true or false";
    return "a string";
}
}  // namespace

std::vector<std::string> RemoteConfig::Activate(const Json& fetched) {
    std::vector<std::string> problems;
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : fetched.items()) {
        const auto found = defaults_.find(key);
        const Json* known = found == defaults_.end() ? nullptr : &*found;
        Json fitted = Fitted(value, known);
        if (fitted.is_null()) {
            // Values are not repeated in the log: a key may be a secret.
            problems.push_back(engine::Format("\"{0}\" ignored, expected {1}", key, Expected(known)));
        } else {
            // Keys absent from this fetch, or refused by it, keep what an earlier fetch activated.
            active_[key] = std::move(fitted);
        }
    }
    return problems;
}

}  // namespace sdk
