// The JSON form of a stored level (assets/Levels/<name>.json), read with every index and shape
// checked so that nothing later reads out of range. Field names are those of the records; a Vec2
// is {"x": .., "y": ..}; the optional arrays fields, riverPoints and decorations may be missing.
//
//   try { LevelData d = LevelFile::Load(path); } catch (const LevelFileError& e) { ... e.what() }
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "level/LevelData.h"

namespace Orvo {

// A level file that cannot be played; the message names the file and the field.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelFile {
public:
    // What one level may hold, far beyond any level made by hand or generated. A file over them is
    // refused as it is read, before anything is built: building it could take minutes or all memory.
    // The largest level the counts allow, as the editor writes it, stays within kMostBytes.
    static constexpr size_t kMostBytes = size_t(8) << 20;
    static constexpr size_t kMostNodes = 5000;
    static constexpr size_t kMostRoads = 10000;
    static constexpr size_t kMostFields = 500;
    static constexpr size_t kMostFieldPoints = 100;  // each corner is rounded into 10 outline points
    static constexpr size_t kMostRiverPoints = 1000;
    static constexpr size_t kMostDecorations = 5000;
    static constexpr int32_t kMostEggsOnAnEdge = 1000;
    static constexpr int32_t kMostEggs = 10000;
    // Every coordinate, so that no sum or difference of two overflows a 32-bit integer.
    static constexpr int32_t kMostCoordinate = 100000;

    // `name` is how the messages call the file ("Levels/lv003" or a path).
    static LevelData FromJson(const nlohmann::json& json, const std::string& name);
    static LevelData Parse(const std::string& text, const std::string& name);
    // Reads at most kMostBytes, whatever the file (a device, a growing file). `name` defaults to the path.
    static LevelData Load(const std::filesystem::path& path, const std::string& name = "");
    // Optional arrays that are empty are left out.
    static nlohmann::json ToJson(const LevelData& data);
};

}  // namespace Orvo
