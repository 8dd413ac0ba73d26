// The UI's shared texture: the default sprites and every font's glyphs are packed into it, so most
// of the interface draws from one texture and batches into few draw calls.
//
//   if (auto place = UiAtlas::Shared().Allocate({40, 52})) DrawGlyphAt(*place);
#pragma once

#include <memory>
#include <optional>

#include "engine/Bitmap.h"

namespace engine {

class UiAtlas {
public:
    static constexpr int kSize = 2048;  // texels per side

    static UiAtlas& Shared();

    Bitmap& Pixels() { return *bitmap_; }
    const std::shared_ptr<Bitmap>& SharedBitmap() const { return bitmap_; }
    // The bottom-left texel of a free area of `size` texels (plus a 2-texel gutter); none when full.
    std::optional<Vec2i> Allocate(Vec2i size);

private:
    UiAtlas();

    std::shared_ptr<Bitmap> bitmap_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
