// Shows a skin's picture ("Sprites/" + its image) in its own colours in an image, or the drawn hen
// in orange while the skin has no picture among the assets.
#pragma once

#include "data/ShopData.h"
#include "engine/ui/Image.h"

namespace Orvo {

void ShowSkinPicture(engine::Image& image, const CharacterSkin* skin);

}  // namespace Orvo
