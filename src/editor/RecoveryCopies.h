// The copies the editor keeps of work that could not be saved when a level was left: one file per
// time it happened, "EditorRecovery/<name>-<UTC time>.json" in the data folder, the newest ten of
// each level kept, so that a later session leaving the same level unsaveable destroys nothing.
//
//   const auto file = RecoveryCopies(dataFolder).Keep("lv003", data, std::chrono::system_clock::now());
//   if (auto newest = RecoveryCopies(dataFolder).Newest("lv003")) ...;
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelData.h"

namespace Orvo {

class RecoveryCopies {
public:
    static constexpr size_t kKept = 10;  // of each level

    explicit RecoveryCopies(const std::filesystem::path& dataFolder)
        : folder_(dataFolder / "EditorRecovery") {}

    // Writes a new copy; throws LevelStoreError naming the file.
    std::filesystem::path Keep(const std::string& name, const LevelData& data,
                               std::chrono::system_clock::time_point now) const;
    // The copies of level `name`, oldest first.
    std::vector<std::filesystem::path> Of(const std::string& name) const;
    std::optional<std::filesystem::path> Newest(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace Orvo
