// A sprite (or a flat colour without one) over the element's rectangle. Sliced images keep the
// sprite's borders unscaled (rounded panels of any size); filled images show a part of the
// sprite, horizontally, vertically or as a clockwise sweep from the top (countdown rings).
//
//   auto& ring = obj.AddComponent<Image>();
//   ring.sprite = DefaultSprites::Get().ring;
//   ring.type = ImageType::Filled;
//   ring.fillMethod = FillMethod::Radial360;
//   TweenFillAmount(ring, 0.f, 5.f);
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;    // radial fills
    bool preserveAspect = false;  // simple and filled images fit the sprite's shape inside the rectangle
    float slicedScale = 1.f;      // canvas units per border texel of a sliced image

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void Build(UiMesh& mesh, const UiElement& element) const override;

private:
    void BuildSliced(UiMesh& mesh, const UiElement& element, const UiRect& rect, const Sprite& sprite) const;
    void BuildRadial(UiMesh& mesh, const UiElement& element, const UiRect& rect, const Sprite& sprite) const;

    float fillAmount_ = 1.f;
};

}  // namespace engine
