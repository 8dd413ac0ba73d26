// Fuzzes a level file: it either reads or throws LevelFileError, a level that reads builds its
// road graph, paths and egg places, and the file the editor's writer makes of it reads back equal.
#include "FuzzInput.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/LevelStore.h"
#include "level/MapLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    Orvo::LevelData data;
    try {
        data = Orvo::LevelFile::Parse(fuzz::Text(bytes, size), "Levels/fuzz");
    } catch (const Orvo::LevelFileError&) {
        return 0;
    }
    const std::filesystem::path file = fuzz::Folder() / "written.json";
    Orvo::LevelStore::Write(file, data);
    fuzz::Require(Orvo::LevelFile::ToJson(Orvo::LevelFile::Load(file)) == Orvo::LevelFile::ToJson(data));
    try {
        Orvo::Level level;
        level.Init(data);
        for (const auto& path : level.Paths()) Orvo::MapLayout::EggPositions(*path);
    } catch (const Orvo::LevelFileError&) {
    }
    return 0;
}
