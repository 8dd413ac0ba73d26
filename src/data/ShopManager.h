// The skin catalogue for the whole run, loaded from the "ShopData" asset on first use. A missing or
// malformed asset gives an empty catalogue (and an error in the log), never a crash.
//
//   const CharacterSkin* skin = ShopManager::Instance()->GetCharacterSkin(profile.CharacterSkinName());
#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/ShopData.h"

namespace Orvo {

class ShopManager : public Singleton<ShopManager> {
public:
    static constexpr const char* SHOP_DATA_ASSET = "ShopData";

    void Awake() override;

    const std::vector<CharacterSkin>& CharacterSkins() const;
    // The entry with exactly this id, else the first entry, else null for an empty catalogue.
    const CharacterSkin* GetCharacterSkin(std::string_view id) const;
    // Whether the profile owns every entry (by its substring rule); true for an empty catalogue.
    bool IsFullUnlock() const;

    ShopData* data = nullptr;  // on a child object of this manager
};

}  // namespace Orvo
