// Which level the editor works on and where it goes when saved: a level of the catalogue's list
// (a number past the list's end is a new level, appended to the list when first saved, named like
// the others), or one file of its own (`orvo --editor --level FILE`), saved back to that file.
//
//   EditedLevel edited = EditedLevel::FromList(catalogue.LevelList(), 4);   // "lv004"
//   LevelData data = edited.Read(&catalogue);                                // throws naming the file
//   edited.Store(data, &catalogue, assets.Root(), engine.DataFolder());
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "level/LevelData.h"
#include "level/LevelStore.h"

namespace Orvo {

class AssetManager;

struct EditedLevel {
    int32_t number = 0;          // 1-based position in the level list; 0 for a file of its own
    std::string name;            // the asset name; for a new level the one it gets
    bool listed = false;         // false: not in the list yet
    std::filesystem::path file;  // set: a file of its own

    static EditedLevel FromList(const std::vector<std::string>& list, int32_t number);
    static EditedLevel FromFile(const std::filesystem::path& file);
    // The next name of the list's own pattern (lv006 after lv005), not taken yet.
    static std::string NewLevelName(const std::vector<std::string>& list);

    bool IsNew() const { return file.empty() && !listed; }
    // How the status line names it.
    std::string Caption() const;
    // The stored level; an empty one for a new level or a file not made yet. Throws
    // LevelFileError naming the file.
    // `catalogue` (needed for a level of the list) may be null once the run is ending.
    LevelData Read(AssetManager* catalogue) const;
    // Writes the level whole and atomically, a level of the list into the store of this install
    // (LevelStore::ForInstall), and lists a new one; afterwards it is listed. Throws
    // LevelStoreError naming the file.
    void Store(const LevelData& data, AssetManager* catalogue, const std::filesystem::path& assetsRoot,
               const std::filesystem::path& dataFolder);
};

}  // namespace Orvo
