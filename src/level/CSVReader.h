// A small reader of comma-separated text: quoted cells may hold commas and line feeds, a doubled
// quote inside quotes is one quote, carriage returns vanish.
//
//   CSVReader::LoadFromString(text, [&](int32_t index, const std::vector<std::string>& line) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The line list is the same object on every call and is emptied after it: copy what you keep.
using ReadLineDelegate = std::function<void(int32_t line_index, const std::vector<std::string>& line)>;

class CSVReader {
public:
    static void LoadFromString(std::string_view file_contents, const ReadLineDelegate& line_reader);
};
