// The circular arc that rounds a turn from arrival direction d1 into departure direction d2 at a
// corner: N + 1 points from pos - d1 * R to pos + d2 * R. Roads use R = 0.4, field outlines others.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Math.h"

namespace Orvo {

class LTurn {
public:
    static constexpr float R = 0.4f;  // centre-line radius of a road turn
    static constexpr float W = 0.2f;  // half width of a road
    static constexpr int32_t N = 7;   // arc segments

    using Add = std::function<void(engine::Vec2)>;

    static void MakePoints(engine::Vec2 d1, engine::Vec2 d2, engine::Vec2 pos, float R, int32_t N,
                           const Add& add);
    static void MakePoints(engine::Vec2 d1, engine::Vec2 d2, engine::Vec2 pos, const Add& add) {
        MakePoints(d1, d2, pos, R, N, add);
    }
};

}  // namespace Orvo
