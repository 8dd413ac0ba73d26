// Shipped assets by name over the assets folder: "LevelList" finds assets/LevelList.csv,
// "Levels/lv001" finds assets/Levels/lv001.json. A missing or unreadable asset gives null (and one
// error in the log), never a crash. Loaded assets are cached; UnloadUnused drops the entries that
// nothing outside the cache holds any more.
//
//   if (auto text = assets.LoadText("LevelList")) Parse(*text);
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/RunState.h"

namespace engine {

class AssetLoader {
public:
    AssetLoader() = default;
    explicit AssetLoader(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    void SetRoot(std::filesystem::path root);

    // The file an asset name resolves to, trying the name as given and with .json, .csv and .txt;
    // none for a missing asset or a name that would leave the assets folder.
    std::optional<std::filesystem::path> Resolve(const std::string& name,
                                                 std::initializer_list<const char*> extensions = {
                                                     "", ".json", ".csv", ".txt"}) const;
    bool Exists(const std::string& name) const { return Resolve(name).has_value(); }

    std::shared_ptr<const std::string> LoadText(const std::string& name);
    // Parsed JSON; null (logged with the asset's name and the parser's message) when malformed.
    std::shared_ptr<const nlohmann::json> LoadJson(const std::string& name);

    // This engine's cache of loaded assets of type T by asset name (models, sounds); emptied with
    // the others when the root changes.
    template <typename T>
    std::map<std::string, std::shared_ptr<T>>& Cache() {
        return caches_.Get<std::map<std::string, std::shared_ptr<T>>>();
    }

    // Forgets cached assets that only the cache still holds; returns how many went.
    size_t UnloadUnused();
    // Forgets the cached text and JSON of one asset, which changed on disk (the editor's list).
    void Forget(const std::string& name) {
        texts_.erase(name);
        jsons_.erase(name);
    }
    size_t CachedCount() const { return texts_.size() + jsons_.size(); }

    static AssetLoader& Current();

    // The assets folder of this install: $ORVO_ASSETS, else beside the program, else the source tree.
    static std::filesystem::path FindDefaultRoot();

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const std::string>> texts_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> jsons_;
    RunState caches_;
};

}  // namespace engine
