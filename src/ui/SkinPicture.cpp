#include "ui/SkinPicture.h"

#include "engine/AssetLoader.h"
#include "ui/Icons.h"
#include "ui/UiLook.h"

namespace Orvo {

void ShowSkinPicture(engine::Image& image, const CharacterSkin* skin) {
    image.preserveAspect = true;
    if (skin && engine::AssetLoader::Current().Resolve(skin->ImageAsset(), {".png"})) {
        image.sprite = engine::Sprite::Load(skin->ImageAsset());
        // A picture shows in its own colours.
        image.color = UiLook::kWhite;
        if (image.sprite) return;
    }
    // The drawn hen is a white shape, tinted.
    image.sprite = Icons::Get().hen;
    image.color = UiLook::kOrange;
}

}  // namespace Orvo
