// The geometry of one grass field, in the level plane: the cap, whose corners are rounded to
// follow the neighbouring road or river, and the band along the front sides that reads as the
// field's thickness from the tilted camera. The Field component turns it into meshes.
//
//   FieldShape shape = FieldShape::Make(field.points, field.radius);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace Orvo {

struct FieldShape {
    std::vector<engine::Vec2> capVertices;  // the rounded outline, 10 per corner
    std::vector<int32_t> capTriangles;
    std::vector<engine::Vec3> sideVertices;  // pairs 0.15 apart in y, as a triangle strip
    std::vector<int32_t> sideTriangles;

    // `points` needs at least 2 entries (the level file guarantees it); fewer give an empty shape.
    static FieldShape Make(const std::vector<engine::Vec2>& points, const std::vector<float>& radius);
    // Corner radius at one outline corner: road or river, widened on a left turn.
    static float CornerRadius(bool river, bool leftTurn);
};

}  // namespace Orvo
