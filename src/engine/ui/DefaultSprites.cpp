#include "engine/ui/DefaultSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/ui/UiAtlas.h"

namespace engine {

namespace {

// Signed distance in texels (negative inside) of a shape, turned into anti-aliased coverage.
using Distance = std::function<float(Vec2 p)>;

Sprite Draw(Vec2i size, Vec4 border, float softness, const Distance& distance) {
    UiAtlas& atlas = UiAtlas::Shared();
    const auto place = atlas.Allocate(size);
    if (!place) return {};
    Bitmap& pixels = atlas.Pixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float d = distance(Vec2(float(x) + 0.5f, float(y) + 0.5f));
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

float RoundedBox(Vec2 p, Vec2 center, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - center) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h);
}

DefaultSprites Make() {
    DefaultSprites s;
    s.white = Draw({4, 4}, Vec4(0.f), 1.f, [](Vec2) { return -10.f; });
    // Sample the middle of the white block so filtering never reaches its edge.
    s.white.rect = {s.white.rect.min + Vec2(1.5f), s.white.rect.min + Vec2(2.5f)};
    s.roundedRect = Draw({64, 64}, Vec4(28.f), 1.f, [](Vec2 p) {
        return RoundedBox(p, {32, 32}, {32, 32}, 24.f);
    });
    s.shadow = Draw({96, 96}, Vec4(44.f), 24.f, [](Vec2 p) {
        return RoundedBox(p, {48, 48}, {30, 30}, 20.f) + 10.f;
    });
    s.circle = Draw({128, 128}, Vec4(0.f), 1.f, [](Vec2 p) { return glm::length(p - Vec2(64.f)) - 63.f; });
    s.ring = Draw({128, 128}, Vec4(0.f), 1.f,
                  [](Vec2 p) { return std::abs(glm::length(p - Vec2(64.f)) - 55.f) - 8.f; });
    s.checkmark = Draw({96, 96}, Vec4(0.f), 1.f, [](Vec2 p) {
        const float d = std::min(Segment(p, {20, 50}, {40, 28}), Segment(p, {40, 28}, {76, 70}));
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
