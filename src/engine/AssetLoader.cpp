/*
 * Maps asset names to files under one root folder and keeps what it loads in maps keyed by name. A
 * JSON request goes through the text loader, which goes through the name resolver, so a parsed
 * asset has an entry in both the text and the JSON map. A missing file leaves no entry and is
 * looked for again on the next call.
 */
#include "engine/AssetLoader.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Asset names come from data (level lists, saved skin names); refuse any that climb out.
bool IsSafeName(const std::string& name) {
    // An absolute name would replace the root when joined to it with operator/.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        // Only a whole part counts: "a/../b" is refused, "a..b" passes.
        if (part == "..") return false;
    }
    return true;
}
}  // namespace

void AssetLoader::SetRoot(std::filesystem::path root) {
    root_ = std::move(root);
    // Entries are keyed by name alone, so those of the old root would answer for the new one.
    texts_.clear();
    jsons_.clear();
    caches_.Clear();
}

std::optional<std::filesystem::path> AssetLoader::Resolve(
    const std::string& name, std::initializer_list<const char*> extensions) const {
    if (!IsSafeName(name)) return std::nullopt;
    for (const char* ext : extensions) {
        std::filesystem::path p = root_ / (name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::shared_ptr<const std::string> AssetLoader::LoadText(const std::string& name) {
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    auto path = Resolve(name);
    if (!path) {
        Log::Error(Format("Asset '{0}' not found in {1}", name, root_.string()));
        return nullptr;
    }
    std::ifstream in(*path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it loads as an empty string.
    if (!in && !in.eof()) {
        Log::Error(Format("Asset '{0}' could not be read from {1}", name, path->string()));
        return nullptr;
    }
    auto loaded = std::make_shared<const std::string>(text.str());
    texts_[name] = loaded;
    return loaded;
}

std::shared_ptr<const nlohmann::json> AssetLoader::LoadJson(const std::string& name) {
    if (auto it = jsons_.find(name); it != jsons_.end()) return it->second;
    auto text = LoadText(name);
    if (!text) return nullptr;
    try {
        // When parsing throws, the text stays cached, and later calls parse that same text until
        // its entry is dropped.
        auto parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
        jsons_[name] = parsed;
        return parsed;
    } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
        Log::Error(Format("Asset '{0}' is not valid JSON: {1}", name, e.what()));
        return nullptr;
    }
}

size_t AssetLoader::UnloadUnused() {
    // A count of one means the map is the only holder. The typed caches in caches_ are not swept
    // here.
    size_t n = std::erase_if(texts_, [](auto& e) { return e.second.use_count() == 1; });
    n += std::erase_if(jsons_, [](auto& e) { return e.second.use_count() == 1; });
    return n;
}

AssetLoader& AssetLoader::Current() {
    return Engine::Current().assets;
}

std::filesystem::path AssetLoader::FindDefaultRoot() {
    if (const char* env = std::getenv("ORVO_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/game/bin/orvo this tries /opt/game/bin/assets, then /opt/game/assets.
        for (auto candidate : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
            if (std::filesystem::is_directory(candidate, ec)) return candidate;
        }
    }
#ifdef ORVO_SOURCE_ASSETS
    return ORVO_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace engine
