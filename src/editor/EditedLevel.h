// Which level the editor works on and where it goes when saved: a level of the catalogue's list
// (a number past the list's end is a new level, appended to the list when first saved, named like
// the others), or one file of its own (`orvo --editor --level FILE`), saved back to that file.
// A level of the list is read from the one store of this install it is saved into (a source
// checkout's assets/, else the data folder's Levels/ over the shipped levels), never from another.
//
//   EditedLevel edited = EditedLevel::FromList(catalogue.LevelList(), 4);   // "lv004"
//   edited.Locate(assets.Root(), engine.DataFolder());                       // its file
//   LevelData data = edited.Read(&catalogue);                                // throws naming the file
//   edited.Store(data, &catalogue);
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
    // Where it is read from and saved to; set by Locate (a file of its own: that file).
    std::filesystem::path stored;
    std::filesystem::path storeList;  // the list file a new level's name is added to
    // How the status line names `stored`: within a source checkout from the checkout's folder.
    std::string storedShown;
    bool inCheckout = false;
    // In a source checkout: the data folder's copy of the level, an installed game's, which the
    // checkout's game does not play and its editor never reads or writes.
    std::filesystem::path shadow;

    static EditedLevel FromList(const std::vector<std::string>& list, int32_t number);
    static EditedLevel FromFile(const std::filesystem::path& file);
    // The next name of the list's own pattern (lv006 after lv005), not taken yet.
    static std::string NewLevelName(const std::vector<std::string>& list);

    bool IsNew() const { return file.empty() && !listed; }
    // Finds the store of this install and the level's file in it. Throws LevelStoreError when
    // there is none (an installed game without a data folder).
    void Locate(const std::filesystem::path& assetsRoot, const std::filesystem::path& dataFolder);
    // How the status line names it: the level and its file.
    std::string Caption() const;
    // The stored level; an empty one for a new level or a file not made yet. Throws
    // LevelFileError naming the file. An installed game's level not saved by a designer yet is
    // the shipped one, read through `catalogue`, which may be null once the run is ending.
    LevelData Read(AssetManager* catalogue) const;
    // Writes the level whole and atomically into `stored`, and lists a new one; afterwards it is
    // listed. Throws LevelStoreError naming the file.
    void Store(const LevelData& data, AssetManager* catalogue);
};

}  // namespace Orvo
