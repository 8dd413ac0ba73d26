/*
 * Keeps edited levels on disk as one JSON file per level and a CSV list of names, at the two
 * places ForInstall picks. The files and the list change separately: Save, Rename and Trash touch
 * only the level's file, AppendToList and ChangeList only the list. A caller that adds, renames or
 * removes a listed level therefore has to do both. Names are checked before these methods put them
 * into a path or a row.
 */
#include "level/LevelStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/AtomicFile.h"
#include "level/CSVReader.h"
#include "level/LevelFile.h"

namespace Orvo {

namespace fs = std::filesystem;

LevelStore LevelStore::ForInstall(const fs::path& assetsRoot, const fs::path& dataFolder) {
    if (IsSourceCheckout(assetsRoot)) return {assetsRoot / "Levels", assetsRoot / "LevelList.csv"};
    if (dataFolder.empty()) throw LevelStoreError("there is no data folder to keep levels in");
    const fs::path folder = DesignerFolder(dataFolder);
    return {folder, folder / "LevelList.csv"};
}

bool LevelStore::IsSourceCheckout(const fs::path& assetsRoot) {
    std::error_code ec;
    // Made absolute first because a bare "assets" has no parent to look in. Run from /work/game it
    // becomes /work/game/assets, whose parent is the tree to test.
    const fs::path tree = fs::absolute(assetsRoot, ec).lexically_normal().parent_path();
    return !ec && fs::is_regular_file(tree / "CMakeLists.txt", ec) && fs::is_directory(tree / "src", ec);
}

fs::path LevelStore::DesignerFolder(const fs::path& dataFolder) {
    return dataFolder / "Levels";
}

fs::path LevelStore::PlayedDesignerFolder(const fs::path& assetsRoot, const fs::path& dataFolder) {
    if (dataFolder.empty() || IsSourceCheckout(assetsRoot)) return {};
    return DesignerFolder(dataFolder);
}

bool LevelStore::IsLevelName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // Where char is signed, bytes from 0x80 up, as in UTF-8 letters, would be negative without
        // the cast and be refused as control characters. Line breaks are below 0x20, so a name can
        // not split a list row.
        if (c == '/' || c == '\\' || c == ',' || c == '"' || static_cast<unsigned char>(c) < 0x20 ||
            c == 0x7f)
            return false;
    }
    return true;
}

void LevelStore::CheckName(const std::string& name) {
    if (!IsLevelName(name)) throw LevelStoreError("\"" + name + "\" is not a level name");
}

void LevelStore::Write(const fs::path& file, const LevelData& data) {
    if (!engine::WriteFileAtomically(file, LevelFile::ToJson(data).dump(2) + "\n")) {
        throw LevelStoreError(file.string() + ": can not be written");
    }
}

void LevelStore::Save(const std::string& name, const LevelData& data) const {
    CheckName(name);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) throw LevelStoreError(folder_.string() + ": can not be made: " + ec.message());
    Write(FileOf(name), data);
}

namespace {
// Holds an exclusive lock of a folder while it lives (blocking until it is free).
class FolderLock {
public:
    // The folder is locked and not the list file, because the list is replaced by a rename: a lock
    // on the old file would not stop an editor that opens the new one. O_CLOEXEC keeps a program
    // started meanwhile from inheriting the descriptor and, with it, the lock.
    explicit FolderLock(const fs::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // lets go of the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

// Quotes only a cell that needs it and doubles the quotes inside: a,b"c becomes "a,b""c".
std::string Cell(const std::string& cell) {
    if (cell.find_first_of(",\"\n\r") == std::string::npos) return cell;
    std::string out = "\"";
    for (const char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

struct Rows {
    std::vector<std::vector<std::string>> rows;  // the header first
    size_t column = 0;                           // of "Level"
};

// Treats the empty text that ReadAll gives for a missing file as a bare header. At least one row
// comes back, so callers may use rows[0] and start at begin() + 1. Without a "Level" cell, column
// 0 is used.
Rows ParseRows(const std::string& text) {
    Rows out;
    CSVReader::LoadFromString(
        text.empty() ? "Level\n" : text,
        [&](int32_t, const std::vector<std::string>& line) { out.rows.push_back(line); });
    if (out.rows.empty()) out.rows.push_back({"Level"});
    for (size_t k = 0; k < out.rows[0].size(); ++k) {
        if (out.rows[0][k] == "Level") out.column = k;
    }
    return out;
}
}  // namespace

std::vector<std::string> LevelStore::ListedNames() const {
    std::error_code ec;
    if (!fs::exists(list_, ec)) return {};
    const Rows parsed = ParseRows(ReadAll(list_));
    std::vector<std::string> names;
    for (size_t i = 1; i < parsed.rows.size(); ++i) {
        const auto& row = parsed.rows[i];
        if (parsed.column < row.size() && !row[parsed.column].empty()) names.push_back(row[parsed.column]);
    }
    return names;
}

// The callback runs under the lock and must not call ChangeList or AppendToList for the same
// folder: the inner call would open the folder anew and wait for the outer lock forever. A name it
// alters counts as new, so the other cells of that row are dropped.
void LevelStore::ChangeList(const std::function<void(std::vector<std::string>& names)>& change) const {
    std::error_code ec;
    fs::create_directories(list_.parent_path(), ec);
    const FolderLock lock(list_.parent_path());
    // Read only once the lock is held; an earlier read could miss another editor's change, and the
    // write below would then undo it.
    Rows parsed = ParseRows(ReadAll(list_));
    std::vector<std::vector<std::string>> rows(parsed.rows.begin() + 1, parsed.rows.end());
    std::erase_if(rows,
                  [&](const auto& row) { return parsed.column >= row.size() || row[parsed.column].empty(); });
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row[parsed.column]);
    change(names);
    std::string text;
    auto line = [&](const std::vector<std::string>& cells) {
        for (size_t k = 0; k < cells.size(); ++k) text += (k ? "," : "") + Cell(cells[k]);
        text += "\n";
    };
    line(parsed.rows[0]);
    for (const std::string& name : names) {
        CheckName(name);
        // The first row left of that name keeps its other cells; a new name gets a row of its own.
        const auto kept = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
            return !row.empty() && parsed.column < row.size() && row[parsed.column] == name;
        });
        if (kept != rows.end()) {
            line(*kept);
            // Cleared so that a name listed twice takes the next row of that name the second time,
            // not this one again.
            kept->clear();
        } else {
            // With "Level" as the third column, column is 2 and the new row is written as ,,lv007.
            std::vector<std::string> row(parsed.column + 1);
            row[parsed.column] = name;
            line(row);
        }
    }
    if (!engine::WriteFileAtomically(list_, text))
        throw LevelStoreError(list_.string() + ": can not be written");
}

void LevelStore::AppendToList(const std::string& name) const {
    CheckName(name);
    ChangeList([&](std::vector<std::string>& names) { names.push_back(name); });
}

void LevelStore::Rename(const std::string& from, const std::string& to) const {
    CheckName(from);
    CheckName(to);
    std::error_code ec;
    // Tested explicitly, since a POSIX rename replaces an existing file without an error.
    if (fs::exists(FileOf(to), ec))
        throw LevelStoreError(FileOf(to).string() + ": there is a level of that name");
    fs::rename(FileOf(from), FileOf(to), ec);
    if (ec) throw LevelStoreError(FileOf(from).string() + ": can not be renamed: " + ec.message());
}

fs::path LevelStore::Trash(const std::string& name) const {
    CheckName(name);
    std::error_code ec;
    fs::create_directories(TrashFolder(), ec);
    // Never over an earlier copy of that name.
    fs::path to = TrashFolder() / (name + ".json");
    // Tries lv007.json, then lv007-2.json, lv007-3.json and so on. If the trash folder could not
    // be made, the rename below fails and throws.
    for (int n = 2; fs::exists(to, ec); ++n) to = TrashFolder() / (name + "-" + std::to_string(n) + ".json");
    fs::rename(FileOf(name), to, ec);
    if (ec)
        throw LevelStoreError(FileOf(name).string() + ": can not be moved to " + to.string() + ": " +
                              ec.message());
    return to;
}

}  // namespace Orvo
