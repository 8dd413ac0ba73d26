/*
 * Fills the skin catalogue from parsed JSON, replacing what it held before. A faulty entry is
 * logged and left out while the others still load, and those kept stay in the order of the array.
 * If the array itself is missing, the catalogue ends up empty.
 */
#include "data/ShopData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace Orvo {

void ShopData::Load(const nlohmann::json& json, const std::string& assetName) {
    // This ends the life of the old entries: a pointer to one, such as Profile keeps, must be
    // looked up again after loading.
    characterSkins.clear();
    const auto list = json.is_object() ? json.find("characterSkins") : json.end();
    if (list == json.end() || !list->is_array()) {
        engine::Log::Error(
            engine::Format("{0}: expected an object with a \"characterSkins\" array", assetName));
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // The order matters: operator[] on a const object needs the key to exist, so contains()
        // comes first.
        const bool wellFormed = entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
                                entry.contains("image") && entry["image"].is_string();
        if (!wellFormed) {
            engine::Log::Error(engine::Format(
                "{0}: characterSkins[{1}] needs a string \"id\" and \"image\"; left out", assetName, i));
            continue;
        }
        const char* badName = nullptr;
        for (const char* optional : {"model", "follower"}) {
            // Absent is fine, but a wrong type must be caught here, because value() below would
            // throw on it.
            if (entry.contains(optional) && !entry[optional].is_string()) badName = optional;
        }
        if (badName) {
            engine::Log::Error(engine::Format("{0}: characterSkins[{1}].{2} is not a string; left out",
                                              assetName, i, badName));
            continue;
        }
        CharacterSkin skin;
        skin.id = entry["id"].get<std::string>();
        skin.image = entry["image"].get<std::string>();
        skin.model = entry.value("model", "");
        skin.follower = entry.value("follower", "");
        // Ids are compared exactly, and the first entry with an id wins.
        const bool repeated = std::any_of(characterSkins.begin(), characterSkins.end(),
                                          [&](const CharacterSkin& s) { return s.id == skin.id; });
        if (repeated) {
            engine::Log::Error(engine::Format("{0}: characterSkins[{1}] repeats the id \"{2}\"; left out",
                                              assetName, i, skin.id));
            continue;
        }
        characterSkins.push_back(std::move(skin));
    }
}

}  // namespace Orvo
