/*
 * Turns an image into textured quads or triangles in a UiMesh, with the shape picked by image
 * type. Build hands sliced images to BuildSliced and radial fills to BuildRadial, and the
 * remaining cases end in one quad. Positions and texels are cut together, so a partial fill crops
 * the sprite instead of squeezing it. Positions stay in layout space until the element's matrix is
 * applied.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/DefaultSprites.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// The texel of `sprite` that shows at point `p` of `rect`.
Vec2 TexelAt(const Sprite& sprite, const UiRect& rect, Vec2 p) {
    // The floor on the size keeps a collapsed rectangle from dividing by zero.
    const Vec2 t = (p - rect.min) / glm::max(rect.Size(), Vec2(1e-6f));
    return sprite.rect.At(t);
}

UiRect FitAspect(const UiRect& rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0.f || spriteSize.y <= 0.f) return rect;
    const Vec2 size = rect.Size();
    // The smaller ratio wins so both sides fit: a 50x50 sprite in 200x100 gives min(4, 2) = 2, a
    // 100x100 area with 50 free on the left and right.
    const float s = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
    const Vec2 fitted = spriteSize * s;
    const Vec2 min = rect.Center() - fitted * 0.5f;
    return {min, min + fitted};
}

// Where a ray from the centre at `angle` (radians, clockwise from up) leaves the rectangle.
Vec2 EdgePoint(const UiRect& rect, float angle) {
    const Vec2 c = rect.Center(), half = rect.Size() * 0.5f;
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    // A ray parallel to an axis never reaches that pair of sides, so a huge distance lets the
    // other pair decide. Angle 0 gives the middle of the top edge.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
    return c + dir * std::min(tx, ty);
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void Image::Build(UiMesh& mesh, const UiElement& element) const {
    const Sprite& s = sprite ? sprite : DefaultSprites::Get().white;
    const Color c = DrawColor(element);
    UiRect rect = element.layout;
    // Sliced images leave before the aspect fit, so preserveAspect does not affect them.
    if (type == ImageType::Sliced) {
        BuildSliced(mesh, element, rect, s);
        return;
    }
    if (preserveAspect && sprite) rect = FitAspect(rect, sprite.Size());
    if (type == ImageType::Filled) {
        if (fillAmount_ <= 0.f) return;
        if (fillMethod == FillMethod::Radial360) {
            BuildRadial(mesh, element, rect, s);
            return;
        }
        UiRect part = rect;
        UiRect texels = s.rect;
        if (fillMethod == FillMethod::Horizontal) {
            part.max.x = Lerp(rect.min.x, rect.max.x, fillAmount_);
            texels.max.x = Lerp(s.rect.min.x, s.rect.max.x, fillAmount_);
        } else {
            part.max.y = Lerp(rect.min.y, rect.max.y, fillAmount_);
            texels.max.y = Lerp(s.rect.min.y, s.rect.max.y, fillAmount_);
        }
        mesh.AddQuad(element.matrix, part, texels, s.bitmap, c);
        return;
    }
    mesh.AddQuad(element.matrix, rect, s.rect, s.bitmap, c);
}

void Image::BuildSliced(UiMesh& mesh, const UiElement& element, const UiRect& rect, const Sprite& s) const {
    const Color c = DrawColor(element);
    // Borders shrink together when the rectangle is smaller than both of them.
    Vec4 b = s.border * slicedScale;
    const Vec2 size = rect.Size();
    // Borders of 30 and 30 in a width of 40 are scaled by 40/60 to 20 each. The middle column then
    // has no width and the loop skips it.
    const float fx = b.x + b.z > size.x ? size.x / (b.x + b.z) : 1.f;
    const float fy = b.y + b.w > size.y ? size.y / (b.y + b.w) : 1.f;
    b.x *= fx, b.z *= fx, b.y *= fy, b.w *= fy;
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    // Texel borders ignore slicedScale and the shrinking, so a smaller corner still shows the
    // whole corner of the sprite.
    const float us[4] = {s.rect.min.x, s.rect.min.x + s.border.x, s.rect.max.x - s.border.z, s.rect.max.x};
    const float vs[4] = {s.rect.min.y, s.rect.min.y + s.border.y, s.rect.max.y - s.border.w, s.rect.max.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0.f || ys[j + 1] - ys[j] <= 0.f) continue;
            mesh.AddQuad(element.matrix, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}},
                         {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}}, s.bitmap, c);
        }
    }
}

void Image::BuildRadial(UiMesh& mesh, const UiElement& element, const UiRect& rect, const Sprite& s) const {
    constexpr float kTurn = 6.2831853f;
    const float sweep = fillAmount_ * kTurn;
    const float sign = fillClockwise ? 1.f : -1.f;
    // The swept edge: its ends and every corner of the rectangle passed on the way.
    std::vector<float> angles{0.f};
    const Vec2 half = rect.Size() * 0.5f;
    // Angle from straight up to the top right corner: 45 degrees for a square, about 63 for
    // 200x100. The other three corners follow by symmetry, in ascending order.
    const float cornerAngle = std::atan2(half.x, half.y);
    const float corners[4] = {cornerAngle, kTurn / 2 - cornerAngle, kTurn / 2 + cornerAngle,
                              kTurn - cornerAngle};
    // Corners must be vertices, or a triangle would cut straight across them. Half a square gives
    // 0, 45, 135 and 180 degrees, so three triangles.
    for (float a : corners) {
        if (a < sweep) angles.push_back(a);
    }
    angles.push_back(sweep);
    const Vec2 centre = rect.Center();
    const Color c = DrawColor(element);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // Negating the angles mirrors the sweep, and the mirrored corner angles still land on
        // corners.
        const Vec2 a = EdgePoint(rect, sign * angles[i]), b = EdgePoint(rect, sign * angles[i + 1]);
        const Vec2 points[3] = {TransformPoint(element.matrix, centre), TransformPoint(element.matrix, a),
                                TransformPoint(element.matrix, b)};
        const Vec2 texels[3] = {TexelAt(s, rect, centre), TexelAt(s, rect, a), TexelAt(s, rect, b)};
        mesh.AddPolygon(points, texels, s.bitmap, c);
    }
}

}  // namespace engine
