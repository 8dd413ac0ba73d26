// The level list's actions on the edited level: duplicate, rename, delete and move in the list.
#include <algorithm>

#include "editor/LevelEditor.h"
#include "engine/Log.h"
#include "level/AssetManager.h"
#include "level/LevelStore.h"

namespace Orvo {

// The duplicate, rename, delete and move actions go through this before touching a file. It saves
// the edited level and fills `store`, which the callers pass in empty, with the store of the
// folder that level's file lies in. A move in progress is cancelled first, so a half-finished drag
// is not written to disk. With `mustBeListed` false a level outside the store's list passes too,
// as duplicating needs.
bool LevelEditor::ListedInStore(LevelStore& store, bool mustBeListed) {
    move_.Cancel(*this);
    if (!edited_.file.empty()) {
        Note(edited_.file.filename().string() + " is a file of its own, not a level of the list");
        return false;
    }
    if (edited_.IsNew()) {
        Note("Draw and save the new level first");
        return false;
    }
    if (!Save()) return false;
    store = LevelStore(edited_.stored.parent_path(), edited_.storeList);
    if (!mustBeListed) return true;
    const std::vector<std::string> names = store.ListedNames();
    if (std::find(names.begin(), names.end(), edited_.name) != names.end()) return true;
    Note(edited_.name + " is a shipped level: only the levels made here can be renamed, moved or deleted");
    return false;
}

// Opens a level by its place in a freshly read list; the cached list is dropped because the
// callers have just changed it. A name that is not found opens the last level: with 5 levels,
// min(5, 4) + 1 = 5. An empty list gives min(0, -1) + 1 = 0, which is raised to 1.
void LevelEditor::OpenListed(const std::string& name) {
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue) return;
    catalogue->ForgetLevelList();
    const std::vector<std::string>& list = catalogue->LevelList();
    const auto at = std::find(list.begin(), list.end(), name);
    const auto number = int32_t(std::min(at - list.begin(), std::ptrdiff_t(list.size() - 1)) + 1);
    Open(EditedLevel::FromList(list, std::max(number, int32_t(1))));
}

bool LevelEditor::DuplicateLevel() {
    LevelStore store({}, {});
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue || !ListedInStore(store, false)) return false;
    const std::string name = EditedLevel::NewLevelName(catalogue->LevelList());
    try {
        // The file is written before its name enters the list, so a failed save adds no row
        // without a level behind it.
        store.Save(name, edited_.Read(catalogue));
        store.ChangeList([&](std::vector<std::string>& names) {
            const auto at = std::find(names.begin(), names.end(), edited_.name);
            // The copy goes right below its original; an original that is not in the store's list,
            // such as a shipped level, gets its copy at the end.
            names.insert(at == names.end() ? names.end() : at + 1, name);
        });
    } catch (const std::runtime_error& e) {
        ShowProblem(std::string("Not duplicated: ") + e.what());
        return false;
    }
    OpenListed(name);
    Note("A copy of the level it was made from");
    return true;
}

bool LevelEditor::RenameLevel(const std::string& name) {
    LevelStore store({}, {});
    AssetManager* catalogue = AssetManager::Instance();
    if (name == edited_.name || !catalogue || !ListedInStore(store, true)) return false;
    const std::vector<std::string>& list = catalogue->LevelList();
    if (!LevelStore::IsLevelName(name) || std::find(list.begin(), list.end(), name) != list.end()) {
        Note("Not renamed: \"" + name + "\" is " +
             (LevelStore::IsLevelName(name) ? "taken" : "not a level name"));
        return false;
    }
    try {
        // The file is renamed first, and a throw here skips the change to the list. edited_.name
        // keeps the old name until OpenListed runs, so the lambda can still search for it.
        store.Rename(edited_.name, name);
        store.ChangeList([&](std::vector<std::string>& names) {
            std::replace(names.begin(), names.end(), edited_.name, name);
        });
    } catch (const LevelStoreError& e) {
        ShowProblem(std::string("Not renamed: ") + e.what());
        return false;
    }
    OpenListed(name);
    return true;
}

bool LevelEditor::DeleteLevel() {
    LevelStore store({}, {});
    if (!ListedInStore(store, true)) return false;
    // A copy, because OpenListed replaces the edited level while the old name is still needed for
    // the final note.
    const std::string name = edited_.name;
    std::string next;  // the level that takes its row
    std::filesystem::path trashed;
    try {
        trashed = store.Trash(name);
        store.ChangeList([&](std::vector<std::string>& names) {
            const auto at = std::find(names.begin(), names.end(), name);
            if (at == names.end()) return;
            const auto after = names.erase(at);
            // With a, b, c listed, deleting b opens c and deleting c opens b. When no name is left
            // `next` stays empty, and OpenListed falls back on the catalogue's last level.
            if (after != names.end())
                next = *after;
            else if (!names.empty())
                next = names.back();
        });
    } catch (const LevelStoreError& e) {
        ShowProblem(std::string("Not deleted: ") + e.what());
        return false;
    }
    engine::Log::Info(name + " moved to " + trashed.string());
    OpenListed(next);
    Note(name + " is in " + trashed.string());
    return true;
}

bool LevelEditor::MoveLevel(int rows) {
    LevelStore store({}, {});
    if (!ListedInStore(store, true)) return false;
    try {
        store.ChangeList([&](std::vector<std::string>& names) {
            const auto at = std::find(names.begin(), names.end(), edited_.name);
            const long from = at - names.begin(), to = from + rows;
            // The first row moved up (0 - 1 = -1) stays where it is, as does the last moved down;
            // the action still returns true.
            if (at == names.end() || to < 0 || to >= long(names.size())) return;
            std::swap(names[size_t(from)], names[size_t(to)]);
        });
    } catch (const LevelStoreError& e) {
        ShowProblem(std::string("Not moved: ") + e.what());
        return false;
    }
    // The level stays open as it is; its number alone is looked up again, since the swap changed
    // its place.
    if (AssetManager* catalogue = AssetManager::Instance()) {
        catalogue->ForgetLevelList();
        const std::vector<std::string>& list = catalogue->LevelList();
        const auto at = std::find(list.begin(), list.end(), edited_.name);
        if (at != list.end()) edited_.number = int32_t(at - list.begin()) + 1;
    }
    return true;
}

}  // namespace Orvo
