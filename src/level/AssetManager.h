// The level catalogue: which levels exist and in which order, the level to play next, the bonus
// level and the theme list. Everything is loaded by name through the asset loader, once per run,
// except levels: the designers' folder (Levels/ of the data folder, LevelStore) comes before the
// shipped ones, its list's names follow the shipped list's, and a level is read from its file
// each time, so one the editor saved plays as saved.
//
//   std::optional<LevelData> level = AssetManager::Instance()->NextLevel(profileLevel);
//   AssetManager catalogue(testAssets);   // a catalogue over other assets, for tools and tests
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/AssetLoader.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "level/LevelData.h"
#include "level/StringList.h"

namespace Orvo {

class Theme;

// A level list or theme list that can not be used; the message names the asset and the line.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetManager : public Singleton<AssetManager> {
public:
    // Over the running engine's assets and, for an installed game, the designers' folder of its
    // data folder (LevelStore::PlayedDesignerFolder).
    AssetManager();
    // `designerLevels` empty: the shipped levels only.
    explicit AssetManager(engine::AssetLoader& assets, std::filesystem::path designerLevels = {})
        : assets_(assets), designerLevels_(std::move(designerLevels)) {}

    // Level asset names in play order from "LevelList", loaded on first use. A missing or
    // malformed list is logged and reads as empty.
    const std::vector<std::string>& LevelList();
    int32_t TotalLevel() { return int32_t(LevelList().size()); }
    // Adds a level the editor has just stored to the end of the list.
    void AppendLevel(const std::string& name);
    // The list is read again on its next use (the editor changed it).
    void ForgetLevelList() {
        levelList_.reset();
        assets_.Forget("LevelList");
    }
    // "Levels/" + LevelList[index]; none (logged) for an index outside the list or a bad file.
    std::optional<LevelData> GetLevelData(int32_t index);
    // "Levels/" + name, the designers' folder first; throws LevelFileError naming the file.
    LevelData ReadLevel(const std::string& name);
    // The level for the player's level number (1 for the first); the list starts over after its end.
    std::optional<LevelData> NextLevel(int32_t playerLevel);
    std::optional<LevelData> GetBonusLevelData(engine::Random& random);
    // A theme name drawn from "ThemeData"; the index takes no part. None when the list is unusable.
    std::optional<std::string> GetThemeName(int32_t index, engine::Random& random);
    // A theme object under `parent` for a level: "Themes/" + a name drawn by GetThemeName, or the
    // plain theme when the list is unusable.
    Theme& GetTheme(int32_t index, engine::Random& random, engine::World& world,
                    engine::SceneObject* parent = nullptr);

    // The list index a level number plays.
    static int32_t LevelIndex(int32_t playerLevel, int32_t totalLevel);
    // The "Level" column of a level list; throws CatalogueError when malformed.
    static std::vector<std::string> ParseLevelList(const std::string& text);
    // A theme list {"strings": [...]}; throws CatalogueError naming the field when malformed.
    static StringList ParseStringList(const nlohmann::json& json);

    std::vector<std::string> bonusLevelArray{"lv001"};

private:
    std::optional<LevelData> LoadLevel(const std::string& name);

    engine::AssetLoader& assets_;
    std::filesystem::path designerLevels_;
    std::optional<std::vector<std::string>> levelList_;
    std::optional<StringList> themeData_;
};

}  // namespace Orvo
