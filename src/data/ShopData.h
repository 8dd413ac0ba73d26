// The skin catalogue as shipped: the "ShopData" asset, an ordered list of skins whose first entry is
// the skin a new profile starts with.
//
//   { "characterSkins": [ { "id": "Hen", "image": "Hen" }, { "id": "Duck", "image": "Duck" } ] }
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

namespace Orvo {

struct ShopItemData {
    std::string id;     // what the profile stores as owned and selected
    std::string image;  // picture name under "Sprites/"

    std::string ImageAsset() const { return "Sprites/" + image; }
    std::string SilhouetteAsset() const { return "Sprites/" + image + "_black"; }
};

struct CharacterSkin : ShopItemData {};

class ShopData : public engine::Component {
public:
    std::vector<CharacterSkin> characterSkins;  // catalogue order

    // Reads the asset's JSON form; entries without a string "id" and "image", or repeating an id,
    // are left out with an error naming them, so one bad entry does not empty the shop.
    void Load(const nlohmann::json& json, const std::string& assetName);
};

}  // namespace Orvo
