// An axis-aligned rectangle and the 2D affine transforms of the UI (y up, like the screen).
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

#include "engine/Math.h"

namespace engine {

using Mat3 = glm::mat3;

struct UiRect {
    Vec2 min{0.f};
    Vec2 max{0.f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UiRect Intersect(const UiRect& o) const {
        return {glm::max(min, o.min), glm::max(glm::max(min, o.min), glm::min(max, o.max))};
    }
    // The point at `normalized` (0..1 on each axis) inside the rectangle.
    Vec2 At(Vec2 normalized) const { return min + Size() * normalized; }
};

inline Vec2 TransformPoint(const Mat3& m, Vec2 p) {
    return Vec2(m * Vec3(p, 1.f));
}

inline Mat3 Translate2D(Vec2 t) {
    Mat3 m(1.f);
    m[2] = Vec3(t, 1.f);
    return m;
}

inline Mat3 Scale2D(Vec2 s) {
    Mat3 m(1.f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}

inline Mat3 Rotate2D(float degrees) {
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    Mat3 m(1.f);
    m[0] = Vec3(c, s, 0.f);
    m[1] = Vec3(-s, c, 0.f);
    return m;
}

// The bounds of a rectangle after a transform.
inline UiRect TransformRect(const Mat3& m, const UiRect& r) {
    const Vec2 corners[4] = {TransformPoint(m, r.min), TransformPoint(m, {r.max.x, r.min.y}),
                             TransformPoint(m, r.max), TransformPoint(m, {r.min.x, r.max.y})};
    UiRect out{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        out.min = glm::min(out.min, c);
        out.max = glm::max(out.max, c);
    }
    return out;
}

}  // namespace engine
