// The file the analytics and social stand-ins write their events to: one JSON object per line,
// {"time": "2026-12-23T12:00:00.000Z", "service": "analytics", "name": "level_1_start",
//  "parameters": {"place": "revive"}}, plus "value" for a social event that carries one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace sdk {

class EventLog {
public:
    // An empty path writes nothing (an engine without a data folder).
    explicit EventLog(std::filesystem::path file) : file_(std::move(file)) {}

    // `parameters` is a JSON object, empty when the event has none. Main thread only.
    void Append(std::string_view service, const std::string& name, const nlohmann::json& parameters,
                std::optional<float> value = std::nullopt);
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

}  // namespace sdk
