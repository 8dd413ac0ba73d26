// A picture for images: an area of a bitmap, with the borders a sliced image keeps unscaled.
// Sprites load by asset name ("Sprites/skin_1" finds assets/Sprites/skin_1.png) and are cached.
//
//   image.sprite = Sprite::Load("Sprites/" + skin.image);
#pragma once

#include <memory>
#include <string>

#include "engine/Bitmap.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Bitmap> bitmap;  // none: plain colour
    UiRect rect;                     // texels of the bitmap
    Vec4 border{0.f};                // left, bottom, right, top, in texels
    std::string assetName;           // what Load was given; empty for a sprite made in code

    explicit operator bool() const { return bitmap != nullptr; }
    Vec2 Size() const { return rect.Size(); }

    // The whole bitmap as one sprite.
    static Sprite FromBitmap(std::shared_ptr<Bitmap> bitmap);
    // A PNG asset; an empty sprite (logged with the name) when it is missing or unreadable.
    static Sprite Load(const std::string& assetName);
};

}  // namespace engine
