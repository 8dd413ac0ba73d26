/*
 * Turns each event into one line of JSON and appends it to the file, opening and closing the file
 * each time so that no descriptor is kept between events. A failure loses that event but never
 * reaches the caller.
 */
#include "sdk/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"

namespace sdk {

namespace {
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The part below a second: 1500 ms since the epoch gives 500, printed as ".500Z".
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
    if (file_.empty()) return;
    nlohmann::json line = {
        {"time", UtcNow()}, {"service", service}, {"name", name}, {"parameters", parameters}};
    if (value) line["value"] = *value;
    // With `replace`, text that is not valid UTF-8 is written with substitute characters; the
    // default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // Only ever appended to, never through a link: one planted there would point at any file of the
    // player's. Made the player's alone.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    if (fd >= 0) ::close(fd);
    // Warns once per log, so a file that can't be written doesn't fill the engine's log.
    if (!written && !warned_) {
        warned_ = true;
        engine::Log::Warning("Can not write events to " + file_.string());
    }
}

}  // namespace sdk
