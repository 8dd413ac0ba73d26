/*
 * Writes a level to a new time-stamped file, then deletes that level's oldest copies beyond the
 * limit. The stamp has a fixed width and runs from year down to millisecond, so sorting the paths
 * puts one level's copies in time order; both the pruning and the pick of the newest rest on that.
 * No list is held in memory: the folder is read anew on each call.
 */
#include "editor/RecoveryCopies.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "level/LevelStore.h"

namespace Orvo {

namespace {
// Sorts as it reads: "20270104T081500.123Z".
std::string Stamp(std::chrono::system_clock::time_point now) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = std::time_t(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    const size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    std::snprintf(text + n, sizeof text - n, ".%03dZ", int(ms % 1000));
    return text;
}
}  // namespace

std::filesystem::path RecoveryCopies::Keep(const std::string& name, const LevelData& data,
                                           std::chrono::system_clock::time_point now) const {
    // Errors of the folder calls land in ec and are passed over; a folder that could not be made
    // shows up when the write below fails.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::filesystem::path file = folder_ / (name + "-" + Stamp(now) + ".json");
    // Never over an earlier copy, should two be kept within a millisecond.
    while (std::filesystem::exists(file, ec)) {
        now += std::chrono::milliseconds(1);
        file = folder_ / (name + "-" + Stamp(now) + ".json");
    }
    LevelStore::Write(file, data);
    const std::vector<std::filesystem::path> copies = Of(name);
    // With 12 copies i takes 0 and 1, the two oldest. Adding to i instead of subtracting from the
    // size keeps a count below ten from wrapping round.
    for (size_t i = 0; i + kKept < copies.size(); ++i) std::filesystem::remove(copies[i], ec);
    return file;
}

std::vector<std::filesystem::path> RecoveryCopies::Of(const std::string& name) const {
    std::vector<std::filesystem::path> out;
    // The stamp holds no '-', so a later one marks a longer name: for "lv1", "lv1-2-2027..." is
    // refused though a digit follows the prefix.
    const std::string prefix = name + "-";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string file = entry.path().filename().string();
        // The stamp's digits come right after the name, so "lv1-" never takes "lv1-b-..." copies.
        if (file.starts_with(prefix) && file.ends_with("Z.json") && file.size() > prefix.size() &&
            std::isdigit(static_cast<unsigned char>(file[prefix.size()])) &&
            file.find('-', prefix.size()) == std::string::npos)
            out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::filesystem::path> RecoveryCopies::Newest(const std::string& name) const {
    const std::vector<std::filesystem::path> copies = Of(name);
    if (copies.empty()) return std::nullopt;
    return copies.back();
}

}  // namespace Orvo
