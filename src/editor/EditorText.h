// Numbers as the editor's text boxes show and read them.
#pragma once

#include <cstdint>
#include <string>

namespace Orvo {

// The shortest text that reads back as `value` ("2", "0.5", "-1.25").
std::string NumberText(float value);
// The whole text as one number; false for anything else (empty, "2x", "1e", ...).
bool ParseWhole(const std::string& text, int32_t& out);
bool ParseNumber(const std::string& text, float& out);

}  // namespace Orvo
