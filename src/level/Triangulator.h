// Ear-clipping triangulation of a simple polygon, either orientation.
//
//   std::vector<int32_t> corners = Triangulator::Triangulate(outline);  // three per triangle
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Orvo {

class Triangulator {
public:
    // Triangle corner indices into `points`; after 2 x n fruitless tries, the triangles found so far.
    static std::vector<int32_t> Triangulate(const std::vector<engine::Vec2>& points);
    // Signed area; positive for an anticlockwise outline.
    static float Area(const std::vector<engine::Vec2>& points);
    // Whether ring positions u, v, w form an ear of the first n entries of the ring V.
    static bool Snip(const std::vector<engine::Vec2>& points, int32_t u, int32_t v, int32_t w, int32_t n,
                     const std::vector<int32_t>& V);
    // Points on the triangle's sides count as inside.
    static bool InsideTriangle(engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 P);
};

}  // namespace Orvo
