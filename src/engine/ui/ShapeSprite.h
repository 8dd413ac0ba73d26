// Pictures drawn from a signed distance into the UI atlas: white with anti-aliased edges, for
// images to tint. The distance helpers combine into icons (min for union, max for intersection,
// max(a, -b) to cut b out of a).
//
//   Sprite dot = DrawShapeSprite({64, 64}, Vec4(0.f), 1.f,
//                                [](Vec2 p) { return CircleDistance(p, {32, 32}, 30.f); });
#pragma once

#include <functional>

#include "engine/ui/Sprite.h"

namespace engine {

// Distance in texels from `p` to the shape's edge, negative inside.
using ShapeDistance = std::function<float(Vec2 p)>;

// A `size` texel sprite with sliced `border`; `softness` texels of edge blur (1 for crisp). Empty
// when the atlas is full.
Sprite DrawShapeSprite(Vec2i size, Vec4 border, float softness, const ShapeDistance& distance);

float RoundedBoxDistance(Vec2 p, Vec2 center, Vec2 half, float radius);
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);  // to the segment itself: subtract a half width
float CircleDistance(Vec2 p, Vec2 center, float radius);
// A filled triangle with corners in any order.
float TriangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c);

}  // namespace engine
