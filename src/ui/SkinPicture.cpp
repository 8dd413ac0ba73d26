#include "ui/SkinPicture.h"

#include "engine/AssetLoader.h"
#include "ui/Icons.h"

namespace Orvo {

void ShowSkinPicture(engine::Image& image, const CharacterSkin* skin) {
    image.preserveAspect = true;
    if (skin && engine::AssetLoader::Current().Resolve(skin->ImageAsset(), {".png"})) {
        image.sprite = engine::Sprite::Load(skin->ImageAsset());
        if (image.sprite) return;
    }
    image.sprite = Icons::Get().hen;
}

}  // namespace Orvo
