// The JSON of an asset as the asset loader reads it: none for text that is not JSON.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace fuzz {

inline std::optional<nlohmann::json> ParseAsset(const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {  // also a number too large for a double
        return std::nullopt;
    }
}

}  // namespace fuzz
