#include "level/LTurn.h"

#include <algorithm>
#include <cmath>

namespace Orvo {

void LTurn::MakePoints(engine::Vec2 d1, engine::Vec2 d2, engine::Vec2 pos, float R, int32_t N,
                       const Add& add) {
    // 1. The angle between arriving and the way back along the departure.
    const engine::Vec2 back = -d2;
    const float lengths = glm::length(d1) * glm::length(back);
    const float theta =
        lengths < 1e-15f ? 0.f : std::acos(std::clamp(glm::dot(d1, back) / lengths, -1.f, 1.f));
    // 2. Turning clockwise steps the other way round.
    float step = theta / float(N);
    if (d1.x * d2.y - d1.y * d2.x < 0.f) step = -step;
    // 3. The arc's centre lies inside the turn.
    const engine::Vec2 centre = pos + (d2 - d1) * R;
    // 4. Sweep -d2 round the centre.
    for (int32_t i = 0; i <= N; ++i) {
        const float phi = step * float(i);
        const float c = std::cos(phi), s = std::sin(phi);
        add(centre + engine::Vec2(c * back.x - s * back.y, c * back.y + s * back.x) * R);
    }
}

}  // namespace Orvo
