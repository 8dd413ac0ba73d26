#include "level/FieldData.h"

#include <cmath>

namespace Orvo {

bool FieldData::Inside(float x, float y) const {
    if (points.empty()) return false;
    // 1. Start from the side that closes the polygon.
    engine::Vec2 prev = points.back();
    int crossings = 0;
    // 2. Count sides to the left of the point that span its y; only prev.x is compared, so every
    //    non-horizontal side is taken as vertical.
    for (const engine::Vec2& cur : points) {
        const bool spans = !(prev.y > y && cur.y > y) && (prev.y >= y || cur.y >= y);
        if (prev.x < x && std::abs(prev.y - cur.y) > 0.1f && spans) ++crossings;
        prev = cur;
    }
    // 3. Odd means inside.
    return crossings % 2 == 1;
}

}  // namespace Orvo
