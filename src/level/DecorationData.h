// A tree or building of a level: types 0 to Tree are trees, the rest up to Building buildings.
#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace Orvo {

struct DecorationData {
    static constexpr int32_t Tree = 3;       // highest tree type
    static constexpr int32_t Building = 10;  // highest building type

    int32_t type = 0;
    engine::Vec2 position{0.f};  // level coordinates

    bool IsTree() const { return type <= Tree; }

    // A record with a type drawn from typeA ... typeB - 1, placed at the scene point p (p.x, p.z).
    static DecorationData Create(int32_t typeA, int32_t typeB, engine::Vec3 p);
};

}  // namespace Orvo
