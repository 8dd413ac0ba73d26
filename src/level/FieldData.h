// One grass field of a level: a closed polygon and, per corner, whether it follows the river bank.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace Orvo {

struct FieldData {
    std::vector<engine::Vec2> points;  // corners in order around the field; the last joins the first
    std::vector<float> radius;         // > 0: corner on the river bank; absent or mis-sized: all road

    // Point-in-polygon by crossings to the left; exact for axis-aligned sides as the editor draws them.
    bool Inside(float x, float y) const;
};

}  // namespace Orvo
