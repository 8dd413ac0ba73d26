/*
 * Draws the shared shapes from signed distance functions, negative inside and positive outside, on
 * the first call to Get() and hands out the same set afterwards.
 */
#include "engine/ui/DefaultSprites.h"

#include <cmath>

#include "engine/ui/ShapeSprite.h"

namespace engine {

namespace {

DefaultSprites Make() {
    DefaultSprites s;
    // A constant -10 lies deep inside everywhere, so the whole block is solid.
    s.white = DrawShapeSprite({4, 4}, Vec4(0.f), 1.f, [](Vec2) { return -10.f; });
    // Sample the middle of the white block so filtering never reaches its edge.
    s.white.rect = {s.white.rect.min + Vec2(1.5f), s.white.rect.min + Vec2(2.5f)};
    // The 28-texel borders exceed the corner radius of 24, so the curves stay out of the stretched
    // middle.
    s.roundedRect = DrawShapeSprite({64, 64}, Vec4(28.f), 1.f, [](Vec2 p) {
        return RoundedBoxDistance(p, {32, 32}, {32, 32}, 24.f);
    });
    s.shadow = DrawShapeSprite({96, 96}, Vec4(44.f), 24.f, [](Vec2 p) {
        return RoundedBoxDistance(p, {48, 48}, {30, 30}, 20.f) + 10.f;
    });
    s.circle = DrawShapeSprite({128, 128}, Vec4(0.f), 1.f,
                               [](Vec2 p) { return glm::length(p - Vec2(64.f)) - 63.f; });
    // The band covers radii from 55 - 8 = 47 to 55 + 8 = 63.
    s.ring = DrawShapeSprite({128, 128}, Vec4(0.f), 1.f,
                             [](Vec2 p) { return std::abs(glm::length(p - Vec2(64.f)) - 55.f) - 8.f; });
    s.checkmark = DrawShapeSprite({96, 96}, Vec4(0.f), 1.f, [](Vec2 p) {
        const float d =
            std::min(SegmentDistance(p, {20, 50}, {40, 28}), SegmentDistance(p, {40, 28}, {76, 70}));
        return d - 9.f;
    });
    return s;
}

}  // namespace

const DefaultSprites& DefaultSprites::Get() {
    static const DefaultSprites sprites = Make();
    return sprites;
}

}  // namespace engine
