/*
 * Builds the catalogue on a child object when the manager awakes and answers lookups from it.
 * Every query goes through one accessor that copes with absent data, so the others need no check
 * of their own.
 */
#include "data/ShopManager.h"

#include <algorithm>

#include "data/Profile.h"
#include "engine/SceneObject.h"

namespace Orvo {

void ShopManager::Awake() {
    if (data) return;
    engine::SceneObject& holder = GetWorld().CreateObject(SHOP_DATA_ASSET, &Owner());
    data = &holder.AddComponent<ShopData>();
    if (const auto json = engine::AssetLoader::Current().LoadJson(SHOP_DATA_ASSET))
        data->Load(*json, SHOP_DATA_ASSET);
}

const std::vector<CharacterSkin>& ShopManager::CharacterSkins() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<CharacterSkin> none;
    return data ? data->characterSkins : none;
}

const CharacterSkin* ShopManager::GetCharacterSkin(std::string_view id) const {
    const std::vector<CharacterSkin>& skins = CharacterSkins();
    // front() on an empty vector is undefined, hence the early return.
    if (skins.empty()) return nullptr;
    const auto found =
        std::find_if(skins.begin(), skins.end(), [&](const CharacterSkin& s) { return s.id == id; });
    return found != skins.end() ? &*found : &skins.front();
}

bool ShopManager::IsFullUnlock() const {
    // Without a profile no skin counts as owned.
    const Profile* profile = Profile::Instance();
    return std::all_of(CharacterSkins().begin(), CharacterSkins().end(),
                       [&](const CharacterSkin& s) { return profile && profile->CharacterSkinOwned(s.id); });
}

}  // namespace Orvo
