// Collects what is logged while it lives, then puts the previous sink back.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

class LogCapture {
public:
    // The sink keeps a pointer to this object, which is why copying is deleted. `entries` is
    // declared before `previous_`, so it is ready by the time the sink is installed.
    LogCapture()
        : previous_(engine::Log::SetSink(
              [this](engine::LogLevel level, const std::string& m) { entries.emplace_back(level, m); })) {}
    // Nested captures have to end in reverse order, as each puts back the sink it found.
    ~LogCapture() { engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns copies of the messages of exactly this level, in the order they were logged.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, m] : entries) {
            if (l == level) out.push_back(m);
        }
        return out;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> entries;

private:
    engine::Log::Sink previous_;
};
