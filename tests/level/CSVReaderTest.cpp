/*
 * Runs small texts through the CSV reader and compares the cells that its callback delivers, line
 * by line.
 */
#include <gtest/gtest.h>

#include "level/CSVReader.h"

namespace {

using Lines = std::vector<std::vector<std::string>>;

Lines Read(const std::string& text) {
    Lines lines;
    CSVReader::LoadFromString(text, [&](int32_t index, const std::vector<std::string>& line) {
        // Indexes must start at 0 and rise by one, with no line skipped or repeated.
        EXPECT_EQ(index, int32_t(lines.size()));
        lines.push_back(line);
    });
    return lines;
}

TEST(CSVReader, ReadsCellsQuotesAndLineEnds) {
    struct Case {
        std::string text;
        Lines lines;
    };
    // A final newline matters: "a,b," loses its empty last cell, while "a,b,\n" keeps it. A last
    // line without a newline can still be delivered, as the one ending in z is.
    const Case cases[] = {
        {"Level\nlv001\nlv002\n", {{"Level"}, {"lv001"}, {"lv002"}}},
        {"Id,Level\r\n7,lv005\r\n", {{"Id", "Level"}, {"7", "lv005"}}},
        {"\"a,\"\"b\"\"\"\n", {{"a,\"b\""}}},
        {"\"x\ny\",z", {{"x\ny", "z"}}},
        {"a,b,", {{"a", "b"}}},
        {"a,b,\n", {{"a", "b", ""}}},
        {"\n", {{""}}},
        {"a\n\"", {{"a"}}},    // an opening quote at the very end
        {"a\nbc\r", {{"a"}}},  // unterminated text ending in a carriage return
        {"a\n\"b\"", {{"a"}, {"b"}}},
        {"lv\"00\"1", {{"lv001"}}},  // quotes inside a cell only switch quoting
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.lines) << testing::PrintToString(c.text);
}

}  // namespace
