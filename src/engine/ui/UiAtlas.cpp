/*
 * Packs areas left to right into shelves of one square bitmap; areas are never given back.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kGutter = 2;  // keeps bilinear filtering from bleeding between neighbours
}

UiAtlas& UiAtlas::Shared() {
    static UiAtlas atlas;
    return atlas;
}

UiAtlas::UiAtlas() : bitmap_(std::make_shared<Bitmap>(kSize, kSize)) {
    // Starts every texel at zero alpha, so the gutters around drawn areas read as transparent.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) bitmap_->Pixel(x, y)[3] = 0;
    }
}

std::optional<Vec2i> UiAtlas::Allocate(Vec2i size) {
    const int w = size.x + kGutter, h = size.y + kGutter;
    // Turned down before it could close the current shelf.
    if (w > kSize) return std::nullopt;
    if (shelfX_ + w > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h > kSize) {
        Log::Error(Format("The UI atlas is full; a {0}x{1} area does not fit", size.x, size.y));
        return std::nullopt;
    }
    // Half the gutter lies on each side: in an empty atlas a 40x52 area starts at (1, 1) and the
    // next one at (43, 1).
    const Vec2i place{shelfX_ + kGutter / 2, shelfY_ + kGutter / 2};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return place;
}

}  // namespace engine
