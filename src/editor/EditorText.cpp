/*
 * Converts numbers to and from text with charconv, which ignores the locale, so the decimal
 * separator is a point everywhere.
 */
#include "editor/EditorText.h"

#include <charconv>

namespace Orvo {

std::string NumberText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

bool ParseWhole(const std::string& text, int32_t& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // For "2x" out is already 2 when the end check fails, so it counts only on true.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool ParseNumber(const std::string& text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace Orvo
