// The shipped level with the most nodes: the one the level and frame benchmarks measure.
#pragma once

#include <filesystem>

#include "level/LevelData.h"
#include "level/LevelFile.h"

namespace bench {

inline Orvo::LevelData LargestShippedLevel() {
    Orvo::LevelData largest;
    for (const auto& entry : std::filesystem::directory_iterator(ORVO_SOURCE_ASSETS "/Levels")) {
        Orvo::LevelData data = Orvo::LevelFile::Load(entry.path());
        if (data.nodes.size() > largest.nodes.size()) largest = std::move(data);
    }
    return largest;
}

}  // namespace bench
