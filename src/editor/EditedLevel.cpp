/*
 * Decides which file a level is read from and saved to, and what a new level is called. An
 * EditedLevel starts from a list position or from a file path, Locate then fills in the stored
 * path, and Read, Caption and Store work from it. A set file member takes precedence in all of
 * them and bypasses the level list.
 */
#include "editor/EditedLevel.h"

#include <algorithm>
#include <cctype>

#include "level/AssetManager.h"
#include "level/LevelFile.h"

namespace Orvo {

namespace {
// "lv012" -> ("lv", "012"); a name without trailing digits has empty digits.
std::pair<std::string, std::string> SplitNumber(const std::string& name) {
    // Walks back from the end, so only trailing digits count: "a1b" has none. The cast matters
    // because isdigit is undefined for negative char values.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    return {name.substr(0, digits), name.substr(digits)};
}

std::string Numbered(const std::string& prefix, long number, size_t width) {
    std::string digits = std::to_string(number);
    // Pads but never cuts: 7 at width 3 becomes 007, while 1000 stays 1000.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return prefix + digits;
}
}  // namespace

EditedLevel EditedLevel::FromList(const std::vector<std::string>& list, int32_t number) {
    EditedLevel level;
    level.number = number;
    level.listed = number >= 1 && number <= int32_t(list.size());
    level.name = level.listed ? list[size_t(number - 1)] : NewLevelName(list);
    // With five levels in the list, asking for 9 or for 0 both give number 6.
    if (!level.listed) level.number = int32_t(list.size()) + 1;  // appended, whichever row was picked
    return level;
}

EditedLevel EditedLevel::FromFile(const std::filesystem::path& file) {
    EditedLevel level;
    level.file = file;
    level.name = file.stem().string();
    level.listed = true;
    return level;
}

std::string EditedLevel::NewLevelName(const std::vector<std::string>& list) {
    // The pattern of the first numbered name; the number after the highest of that pattern.
    std::string prefix = "lv";
    size_t width = 3;
    const auto numbered = std::find_if(list.begin(), list.end(),
                                       [](const std::string& n) { return !SplitNumber(n).second.empty(); });
    if (numbered != list.end()) std::tie(prefix, std::ignore) = SplitNumber(*numbered);
    if (numbered != list.end()) width = SplitNumber(*numbered).second.size();
    long highest = 0;
    for (const std::string& name : list) {
        const auto [p, digits] = SplitNumber(name);
        // For lv004, lv012 and bonus3 the prefix is lv and the highest is 12, so the new name is
        // lv013. Longer digit runs are left out because they might not fit a 32-bit long.
        if (p == prefix && !digits.empty() && digits.size() <= 9)
            highest = std::max(highest, std::stol(digits));
    }
    std::string name = Numbered(prefix, highest + 1, width);
    // A name with ten digits was not counted above, so the result can still be taken.
    while (std::find(list.begin(), list.end(), name) != list.end())
        name = Numbered(prefix, ++highest + 1, width);
    return name;
}

void EditedLevel::Locate(const std::filesystem::path& assetsRoot, const std::filesystem::path& dataFolder) {
    if (!file.empty()) {
        stored = file;
        storedShown = file.string();
        return;
    }
    const LevelStore store = LevelStore::ForInstall(assetsRoot, dataFolder);
    stored = store.FileOf(name);
    storeList = store.List();
    inCheckout = LevelStore::IsSourceCheckout(assetsRoot);
    storedShown = stored.string();
    shadow.clear();
    if (!inCheckout) return;
    std::error_code ec;
    // The folder holding the assets folder. With assets in /work/assets, a file
    // /work/assets/a.json is shown as assets/a.json. If the path cannot be resolved, the full one
    // set above stays.
    const std::filesystem::path tree =
        std::filesystem::absolute(assetsRoot, ec).lexically_normal().parent_path();
    if (!ec)
        storedShown =
            std::filesystem::absolute(stored, ec).lexically_normal().lexically_relative(tree).string();
    if (dataFolder.empty()) return;
    const std::filesystem::path copy = LevelStore::DesignerFolder(dataFolder) / (name + ".json");
    if (std::filesystem::is_regular_file(copy, ec)) shadow = copy;
}

std::string EditedLevel::Caption() const {
    if (!file.empty()) return file.filename().string();
    const std::string level = "Level " + std::to_string(number) + " (" + name + (listed ? ")" : ", new)");
    return storedShown.empty() ? level : level + " " + storedShown;
}

LevelData EditedLevel::Read(AssetManager* catalogue) const {
    std::error_code ec;
    if (!file.empty() && !std::filesystem::exists(file, ec)) return {};  // a file the editor makes
    if (!file.empty()) return LevelFile::Load(file);
    if (!listed) return {};
    // In a checkout the file is loaded without asking whether it exists, so a missing one does not
    // quietly fall back to the catalogue's copy.
    if (!stored.empty() && (inCheckout || std::filesystem::exists(stored, ec)))
        return LevelFile::Load(stored);
    if (!catalogue) throw LevelFileError("Levels/" + name + ": there is no level catalogue to read it from");
    return catalogue->ReadLevel(name);
}

void EditedLevel::Store(const LevelData& data, AssetManager* catalogue) {
    // Locate has to run first, since it is what sets stored.
    if (stored.empty()) throw LevelStoreError(name + ": there is no store to save it in");
    if (!file.empty()) {
        LevelStore::Write(file, data);
        return;
    }
    const LevelStore store(stored.parent_path(), storeList);
    store.Save(name, data);
    // The name is listed only after the save, so a save that throws leaves no list entry without a
    // level. Setting listed keeps the next Store from appending it again.
    if (!listed) {
        store.AppendToList(name);
        if (catalogue) catalogue->AppendLevel(name);
        listed = true;
    }
}

}  // namespace Orvo
