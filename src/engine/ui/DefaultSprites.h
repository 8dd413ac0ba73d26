// Shapes drawn once into the UI atlas that every screen can use without shipping a picture:
// rounded panels (sliced, so any size keeps its corners), a soft drop shadow, a circle knob, a
// ring and a check mark. All are white; images tint them with their colour.
//
//   image.sprite = DefaultSprites::Get().roundedRect;
//   image.type = ImageType::Sliced;
#pragma once

#include "engine/ui/Sprite.h"

namespace engine {

struct DefaultSprites {
    Sprite white;        // plain, for flat colours
    Sprite roundedRect;  // corner radius 24 texels; slice it
    Sprite shadow;       // soft-edged rounded rectangle for under panels; slice it
    Sprite circle;
    Sprite ring;  // a circle outline, for radial progress backgrounds
    Sprite checkmark;

    static const DefaultSprites& Get();
};

}  // namespace engine
