// A stored list of names ({"strings": [...]}), such as the theme list "ThemeData".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvo {

struct StringList {
    std::vector<std::string> strings;

    int32_t Count() const { return int32_t(strings.size()); }
    // Throws std::out_of_range for an index outside the list.
    const std::string& Item(int32_t index) const { return strings.at(size_t(index)); }
};

}  // namespace Orvo
