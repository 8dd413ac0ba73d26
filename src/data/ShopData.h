// The skin catalogue as shipped: the "ShopData" asset, an ordered list of skins whose first entry is
// the skin a new profile starts with. A skin's leader wears "Models/" + `model`; its tail, when it
// names a `follower`, is made of that model instead of the theme's animals.
//
//   { "characterSkins": [ { "id": "Hen", "image": "Hen", "model": "hen" },
//                         { "id": "Duck", "image": "Duck", "model": "duck", "follower": "duckling" } ] }
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace Orvo {

struct ShopItemData {
    std::string id;     // what the profile stores as owned and selected
    std::string image;  // picture name under "Sprites/"

    std::string ImageAsset() const { return "Sprites/" + image; }
    std::string SilhouetteAsset() const { return "Sprites/" + image + "_black"; }
};

struct CharacterSkin : ShopItemData {
    std::string model;     // leader model under "Models/"; empty: the default leader runs
    std::string follower;  // tail model under "Models/"; empty: the theme's animals follow
};

class ShopData : public engine::Component {
public:
    std::vector<CharacterSkin> characterSkins;  // catalogue order

    // Reads the asset's JSON form; entries without a string "id" and "image", with a "model" or
    // "follower" that is not a string, or repeating an id, are left out with an error naming them,
    // so one bad entry does not empty the shop.
    void Load(const nlohmann::json& json, const std::string& assetName);
};

}  // namespace Orvo
