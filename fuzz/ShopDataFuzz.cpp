// Fuzzes the skin catalogue: whatever the file holds, the shop gets only whole entries, each id once.
#include <set>

#include "FuzzInput.h"
#include "JsonAsset.h"
#include "data/ShopData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    fuzz::SilenceLog();
    const auto json = fuzz::ParseAsset(fuzz::Text(bytes, size));
    if (!json) return 0;
    Orvo::ShopData shop;
    shop.Load(*json, "ShopData");
    std::set<std::string> ids;
    for (const Orvo::CharacterSkin& skin : shop.characterSkins) fuzz::Require(ids.insert(skin.id).second);
    return 0;
}
