/*
 * Appends each event as one line of JSON to a file that is opened anew for every call, so no
 * handle stays open in between.
 */
#include "sdk/EventLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/Log.h"

namespace sdk {

namespace {
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two parts agree; 7 ms after 09:30:05
    // gives "09:30:05.007Z".
    const long millis = long(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03ldZ", millis);
    return text;
}
}  // namespace

void EventLog::Append(std::string_view service, const std::string& name, const nlohmann::json& parameters,
                      std::optional<float> value) {
    // Without a path, logging is off.
    if (file_.empty()) return;
    nlohmann::json line = {
        {"time", UtcNow()}, {"service", service}, {"name", name}, {"parameters", parameters}};
    if (value) line["value"] = *value;
    std::ofstream out(file_, std::ios::app);
    // Invalid UTF-8 is replaced, where the default would throw. Line breaks inside strings are
    // escaped, so an event stays on one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed before the test, as a failed write may only show then.
    out.flush();
    if (!out && !warned_) {
        warned_ = true;
        engine::Log::Warning("Can not write events to " + file_.string());
    }
}

}  // namespace sdk
