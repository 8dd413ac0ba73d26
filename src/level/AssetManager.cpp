/*
 * Finds levels and themes, taking them from the asset loader and, for levels, also from a designer
 * folder. A player's level number is wrapped to an index, the index gives a name in the level
 * list, and the name gives a file that is read again on each request. The level list and the theme
 * list are kept once loaded. The parsing functions and ReadLevel throw on bad input; the methods
 * that call them log those errors and carry on with an empty result or with the names already
 * gathered.
 */
#include "level/AssetManager.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "level/CSVReader.h"
#include "level/LevelFile.h"
#include "level/LevelStore.h"
#include "level/Theme.h"

namespace Orvo {

namespace {
// Gives none when the file cannot be opened, but an empty string for an empty file.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// The designer folder is worked out from assets_, so assets_ must be declared before
// designerLevels_ in the class.
AssetManager::AssetManager()
    : assets_(engine::AssetLoader::Current()),
      designerLevels_(
          LevelStore::PlayedDesignerFolder(assets_.Root(), engine::Engine::Current().DataFolder())) {}

// Takes names from the "Level" column wherever the header puts it: under "Id,Level" the line
// "7,Farm" adds "Farm". One short line rejects the whole text.
std::vector<std::string> AssetManager::ParseLevelList(const std::string& text) {
    std::map<std::string, size_t> columns;
    std::vector<std::string> names;
    names.reserve(100);
    CSVReader::LoadFromString(text, [&](int32_t index, const std::vector<std::string>& line) {
        if (index == 0) {
            for (size_t k = 0; k < line.size(); ++k) {
                if (line[k].empty()) continue;
                if (!columns.emplace(line[k], k).second) {
                    throw CatalogueError("LevelList: the header names the column \"" + line[k] + "\" twice");
                }
            }
            return;
        }
        // A blank line (a trailing line feed, say) names no level; it is neither an entry nor short.
        if (line.size() == 1 && line[0].empty()) return;
        auto level = columns.find("Level");
        if (level == columns.end()) throw CatalogueError("LevelList: the header has no \"Level\" column");
        if (line.size() <= level->second) {
            throw CatalogueError("LevelList: line " + std::to_string(index + 1) + " has " +
                                 std::to_string(line.size()) + " cell(s), the \"Level\" column is cell " +
                                 std::to_string(level->second + 1));
        }
        // An empty cell is passed over, and a name listed twice is kept twice; only AppendLevel
        // drops repeats.
        if (!line[level->second].empty()) names.push_back(line[level->second]);
    });
    // Checked again because a text with no level lines never reaches the check in the callback.
    if (!columns.count("Level")) throw CatalogueError("LevelList: the header has no \"Level\" column");
    return names;
}

const std::vector<std::string>& AssetManager::LevelList() {
    if (levelList_) return *levelList_;
    // Set before anything is read: AppendLevel calls LevelList again, and the early return above
    // ends that recursion. It also means a failed read is not retried.
    levelList_.emplace();
    if (auto text = assets_.LoadText("LevelList")) {
        try {
            *levelList_ = ParseLevelList(*text);
        } catch (const CatalogueError& e) {
            engine::Log::Error(e.what());
        }
    }
    const std::filesystem::path designerList = designerLevels_ / "LevelList.csv";
    if (auto text = designerLevels_.empty() ? std::nullopt : ReadFile(designerList)) {
        try {
            // The whole text is parsed before the first name is appended, so a malformed designer
            // list adds nothing.
            for (const std::string& name : ParseLevelList(*text)) AppendLevel(name);
        } catch (const CatalogueError& e) {
            engine::Log::Error(designerList.string() + ": " + e.what());
        }
    }
    return *levelList_;
}

// Appending may move the strings, so a reference to one element must not be held across this call;
// a reference to the list itself stays valid.
void AssetManager::AppendLevel(const std::string& name) {
    LevelList();  // loaded first, so that the name follows the listed ones
    if (std::find(levelList_->begin(), levelList_->end(), name) == levelList_->end()) {
        levelList_->push_back(name);
    }
}

LevelData AssetManager::ReadLevel(const std::string& name) {
    const std::string asset = "Levels/" + name;
    std::optional<std::filesystem::path> file;
    std::string shownAs = asset;
    // A name that LevelStore does not accept is never joined to the designer folder and is looked
    // up among the assets alone.
    if (!designerLevels_.empty() && LevelStore::IsLevelName(name)) {
        const std::filesystem::path designed = designerLevels_ / (name + ".json");
        std::error_code ec;
        // With the error code this overload does not throw; a path that cannot be examined counts
        // as no designer file, and the asset is used.
        if (std::filesystem::is_regular_file(designed, ec)) {
            file = designed;
            shownAs = designed.string();
        }
    }
    if (!file) file = assets_.Resolve(asset, {".json"});
    if (!file)
        throw LevelFileError(engine::Format("Asset '{0}' not found in {1}", asset, assets_.Root().string()));
    return LevelFile::Load(*file, shownAs);
}

std::optional<LevelData> AssetManager::LoadLevel(const std::string& name) {
    try {
        return ReadLevel(name);
    } catch (const LevelFileError& e) {
        engine::Log::Error(e.what());
        return std::nullopt;
    }
}

std::optional<LevelData> AssetManager::GetLevelData(int32_t index) {
    const auto& list = LevelList();
    if (index < 0 || index >= int32_t(list.size())) {
        engine::Log::Error(
            engine::Format("Level index {0} is outside the level list ({1})", index, list.size()));
        return std::nullopt;
    }
    return LoadLevel(list[index]);
}

// With 10 levels, player level 10 gives index 9 and 11 starts over at 0. The subtraction is done
// in 64 bits so that the lowest int32_t does not overflow. An empty list gives 0, which
// GetLevelData then rejects.
int32_t AssetManager::LevelIndex(int32_t playerLevel, int32_t totalLevel) {
    if (totalLevel <= 0) return 0;
    // Truncating remainder: a level number below 1 plays the first level.
    const int32_t index = int32_t((int64_t(playerLevel) - 1) % totalLevel);
    return index < 0 ? 0 : index;
}

std::optional<LevelData> AssetManager::NextLevel(int32_t playerLevel) {
    return GetLevelData(LevelIndex(playerLevel, TotalLevel()));
}

std::optional<LevelData> AssetManager::GetBonusLevelData(engine::Random& random) {
    if (bonusLevelArray.empty()) return std::nullopt;
    return LoadLevel(bonusLevelArray[random.Range(0, int32_t(bonusLevelArray.size()))]);
}

StringList AssetManager::ParseStringList(const nlohmann::json& json) {
    const engine::JsonReader<CatalogueError> r("ThemeData");
    r.Object(json, "the theme list");
    return {
        r.List<std::string>(json, "", "strings", false,
                            [&](const nlohmann::json& j, const std::string& at) { return r.String(j, at); })};
}

std::optional<std::string> AssetManager::GetThemeName(int32_t index, engine::Random& random) {
    // Filled only by a successful parse, so after a missing or malformed theme list the next call
    // reads it again, unlike the level list.
    if (!themeData_) {
        auto json = assets_.LoadJson("ThemeData");
        if (!json) return std::nullopt;
        try {
            themeData_ = ParseStringList(*json);
        } catch (const CatalogueError& e) {
            engine::Log::Error(e.what());
            return std::nullopt;
        }
    }
    if (themeData_->Count() == 0) return std::nullopt;
    return themeData_->Item(random.Range(0, themeData_->Count()));
}

Theme& AssetManager::GetTheme(int32_t index, engine::Random& random, engine::World& world,
                              engine::SceneObject* parent) {
    return Theme::Load(world, assets_, GetThemeName(index, random).value_or(""), parent);
}

}  // namespace Orvo
