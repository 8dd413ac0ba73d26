/*
 * Sends each message to one process-wide sink, or to standard error while none is set, and fills
 * numbered placeholders into patterns. Writing and swapping the sink take the same mutex, which
 * stays held while the sink runs, so a sink must not log or swap sinks itself. RepeatedFailure
 * sits in front of this path and passes on only the change into failure and the change out of it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
// Read once, at the first debug line that finds no sink; later changes of the variable have no
// effect, and an empty value counts as unset.
bool DebugShown() {
    static const bool shown = [] {
        const char* debug = std::getenv("ORVO_LOG_DEBUG");
        return debug && *debug;
    }();
    return shown;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, message);
    } else if (level != LogLevel::Debug || DebugShown()) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void RepeatedFailure::Failed(LogLevel level, const std::string& message) {
    if (failing_) return;
    failing_ = true;
    Log::Write(level, message);
}

void RepeatedFailure::Cleared(const std::string& message) {
    if (!failing_) return;
    failing_ = false;
    Log::Info(message);
}

namespace detail {
// A brace group that is not all digits, or whose number has no argument, keeps its '{' and
// scanning goes on just after it: "{{0}" with "a" gives "{a". Inserted text is not scanned again.
std::string FormatList(std::string_view pattern, const std::string* args, size_t count) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + size_t(pattern[k] - '0');
                }
                if (digits && index < count) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}
}  // namespace detail

}  // namespace engine
