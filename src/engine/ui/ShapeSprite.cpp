/*
 * Rasterises signed distance functions into space allocated in the shared UI atlas and returns a
 * sprite for that area. The distance helpers supply the shapes.
 */
#include "engine/ui/ShapeSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiAtlas.h"

namespace engine {

Sprite DrawShapeSprite(Vec2i size, Vec4 border, float softness, const ShapeDistance& distance) {
    UiAtlas& atlas = UiAtlas::Shared();
    const auto place = atlas.Allocate(size);
    if (!place) return {};
    Bitmap& pixels = atlas.Pixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float d = distance(Vec2(float(x) + 0.5f, float(y) + 0.5f));
            // Coverage is half exactly on the edge. With softness 1 it is full from 0.5 texels
            // inside and zero from 0.5 outside.
            const float coverage = std::clamp(0.5f - d / softness, 0.f, 1.f);
            pixels.Pixel(place->x + x, place->y + y)[3] = uint8_t(std::lround(coverage * 255.f));
        }
    }
    pixels.Touch();
    Sprite s;
    s.bitmap = atlas.SharedBitmap();
    s.rect = {Vec2(*place), Vec2(*place + size)};
    s.border = border;
    return s;
}

float RoundedBoxDistance(Vec2 p, Vec2 center, Vec2 half, float radius) {
    // Shrinks the box by the radius, then grows it back round. With half size 10, radius 4 and a
    // point 10 to the right of the centre, q is (4, -6) and the distance 4 + 0 - 4 = 0.
    const Vec2 q = glm::abs(p - center) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float CircleDistance(Vec2 p, Vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float TriangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float edges =
        std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
    auto side = [p](Vec2 from, Vec2 to) {
        const Vec2 e = to - from, q = p - from;
        return e.x * q.y - e.y * q.x;
    };
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    // Equal signs on all three sides mean inside; accepting both signs allows either winding.
    const bool inside = (s1 >= 0.f && s2 >= 0.f && s3 >= 0.f) || (s1 <= 0.f && s2 <= 0.f && s3 <= 0.f);
    return inside ? -edges : edges;
}

}  // namespace engine
