// Where the level editor stores levels, and how: every level is written whole and atomically
// (temporary file, flush, rename) as the JSON LevelFile reads. From a source checkout levels go
// into its assets/Levels/ and new names into assets/LevelList.csv; an installed game keeps them
// in Levels/ of the data folder, with the names it adds in Levels/LevelList.csv, and the
// catalogue reads that folder before the shipped levels (a checkout's catalogue never does).
//
// The list file is changed under a lock of its folder and read afresh each time, so that two
// editors changing it keep both changes.
//
//   LevelStore store = LevelStore::ForInstall(assets.Root(), engine.DataFolder());
//   store.Save("lv007", data);            // throws LevelStoreError naming the file
//   store.ChangeList([](std::vector<std::string>& names) { names.insert(names.begin(), "lv007"); });
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/LevelData.h"

namespace Orvo {

class LevelStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelStore {
public:
    // Levels into `folder`, the names of added levels into the list file `list`.
    LevelStore(std::filesystem::path folder, std::filesystem::path list)
        : folder_(std::move(folder)), list_(std::move(list)) {}

    // The source checkout's assets when `assetsRoot` is one, else the data folder's Levels/
    // (throws LevelStoreError without a data folder).
    static LevelStore ForInstall(const std::filesystem::path& assetsRoot,
                                 const std::filesystem::path& dataFolder);
    // True for the assets folder of a source tree (beside its CMakeLists.txt and src/).
    static bool IsSourceCheckout(const std::filesystem::path& assetsRoot);
    // The folder where an installed game keeps the designers' levels.
    static std::filesystem::path DesignerFolder(const std::filesystem::path& dataFolder);
    // The folder the catalogue reads before the shipped levels: the store's, so that what the
    // editor saved is what plays. Empty in a source checkout (its store is the shipped levels)
    // and without a data folder.
    static std::filesystem::path PlayedDesignerFolder(const std::filesystem::path& assetsRoot,
                                                      const std::filesystem::path& dataFolder);
    // A plain file name that fits a list cell: not empty, no separators, no "." or "..", no comma,
    // quote or control character.
    static bool IsLevelName(const std::string& name);

    // Writes `data` to `file`, replacing it whole.
    static void Write(const std::filesystem::path& file, const LevelData& data);
    // Writes the level `name` (checked) into the folder, made if missing.
    void Save(const std::string& name, const LevelData& data) const;
    // Adds `name` (checked) to the end of the list file, made with its header if missing.
    void AppendToList(const std::string& name) const;
    // Reads the names of the list file's "Level" column, lets `change` change them (names it
    // adds are checked) and writes the list back, all under the lock of the list's folder. A
    // row keeps its other cells while its name stays.
    void ChangeList(const std::function<void(std::vector<std::string>& names)>& change) const;
    // Names of the list file; none when it is missing.
    std::vector<std::string> ListedNames() const;
    // Renames level `from`'s file to `to`'s (checked; refused over a file there).
    void Rename(const std::string& from, const std::string& to) const;
    // Moves level `name`'s file into the trash folder beside the levels folder; where it went.
    std::filesystem::path Trash(const std::string& name) const;
    std::filesystem::path TrashFolder() const { return folder_.parent_path() / "LevelTrash"; }

    const std::filesystem::path& Folder() const { return folder_; }
    const std::filesystem::path& List() const { return list_; }
    std::filesystem::path FileOf(const std::string& name) const { return folder_ / (name + ".json"); }

private:
    static void CheckName(const std::string& name);

    std::filesystem::path folder_;
    std::filesystem::path list_;
};

}  // namespace Orvo
