// The JSON form of a stored level (assets/Levels/<name>.json), read with every index and shape
// checked so that nothing later reads out of range. Field names are those of the records; a Vec2
// is {"x": .., "y": ..}; the optional arrays fields, riverPoints and decorations may be missing.
//
//   try { LevelData d = LevelFile::Load(path); } catch (const LevelFileError& e) { ... e.what() }
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "level/LevelData.h"

namespace Orvo {

// A level file that cannot be played; the message names the file and the field.
class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelFile {
public:
    static constexpr int32_t kMostEggsOnAnEdge = 1000;

    // `name` is how the messages call the file ("Levels/lv003" or a path).
    static LevelData FromJson(const nlohmann::json& json, const std::string& name);
    static LevelData Parse(const std::string& text, const std::string& name);
    static LevelData Load(const std::filesystem::path& path);
    // Optional arrays that are empty are left out.
    static nlohmann::json ToJson(const LevelData& data);
};

}  // namespace Orvo
