// The engine's log: four levels, one sink. Tests swap the sink to read what was logged. A failure
// that may repeat (every write, every animal) is logged through a RepeatedFailure, once. Routine
// lines that come with every level (a vibration, a tunable left at its default) are Debug: standard
// error shows them only when $ORVO_LOG_DEBUG is set, so they never bury a warning.
//
//   Log::Warning(Format("Can not play {0}", name));
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(const std::string& message) { Write(LogLevel::Debug, message); }
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, const std::string& message);

    // Replaces the sink (an empty one restores standard error); returns the previous sink.
    static Sink SetSink(Sink sink);
};

// A failure that may come again and again: logged when it starts, silent while it lasts, and logged
// once more when it clears, so a read-only folder gives two lines, not one per write.
//
//   if (written) writeFailure.Cleared("Preferences written again");
//   else writeFailure.Failed(LogLevel::Error, "Could not write preferences");
class RepeatedFailure {
public:
    // Logs `message` unless this failure is logged already.
    void Failed(LogLevel level, const std::string& message);
    // Logs `message` as information if the failure was logged, and starts over.
    void Cleared(const std::string& message);
    bool Failing() const { return failing_; }

private:
    bool failing_ = false;
};

namespace detail {
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
std::string FormatList(std::string_view pattern, const std::string* args, size_t count);
}  // namespace detail

// Replaces "{0}", "{1}", ... in `pattern` by the arguments; other text is kept as it is.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::string texts[] = {std::string(), detail::ToText(args)...};
    return detail::FormatList(pattern, texts + 1, sizeof...(Args));
}

}  // namespace engine
