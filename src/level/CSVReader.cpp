#include "level/CSVReader.h"

void CSVReader::LoadFromString(std::string_view file_contents, const ReadLineDelegate& line_reader) {
    std::string cell;
    std::vector<std::string> line;
    int32_t lineIndex = 0;
    bool inQuotes = false;
    const auto deliver = [&] {
        line_reader(lineIndex, line);
        line.clear();
    };
    for (size_t i = 0; i < file_contents.size(); ++i) {
        const char ch = file_contents[i];
        const bool final = i + 1 == file_contents.size();
        if (ch == '"') {
            // 1. Quotes toggle; a doubled quote inside them is one quote.
            if (!inQuotes) {
                inQuotes = true;
            } else {
                inQuotes = false;
                if (final) {
                    line.push_back(cell);
                    cell.clear();
                    deliver();
                    ++lineIndex;
                } else if (file_contents[i + 1] == '"') {
                    cell += '"';
                    ++i;
                    inQuotes = true;
                }
            }
        } else if (ch == '\r') {
            // 2. Ignored everywhere.
        } else if (ch == ',' || ch == '\n') {
            // 3. Ends a cell, and on a line feed or at the end the line.
            if (inQuotes) {
                cell += ch;
                continue;
            }
            line.push_back(cell);
            cell.clear();
            if (ch == '\n' || final) {
                deliver();
                ++lineIndex;
            }
        } else {
            // 4. Text; the last character of the text ends its line.
            cell += ch;
            if (final) {
                line.push_back(cell);
                cell.clear();
                deliver();
            }
        }
    }
}
