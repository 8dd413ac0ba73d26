#include "level/Edge.h"

#include <cmath>

#include "level/Node.h"

namespace Orvo {

namespace {
// sqrt(2 pi VARIANCE) and its reciprocal: the normal density scaled so its peak is height / 2.
constexpr float kBellArea = 4.3416076f;
constexpr float kBellPeak = 0.23032942f;

float Bell(float height, float s) {
    return height / kBellArea * std::exp(s * s / -Edge::V2) * 0.5f / kBellPeak;
}
}  // namespace

Edge::Edge(Node& begin, Node& end, float height, int32_t eggCount)
    : height(height), a(&begin), b(&end), eggCount(eggCount), length_(glm::distance(begin.pos, end.pos)) {
    begin.AddChoice(end, *this);
    end.AddChoice(begin, *this);
}

bool Edge::IsFlat(float height) {
    return std::abs(height) < 0.1f;
}

float Edge::GetHeight(float height, float length, float x) {
    // 1. Measure from where the ramp starts, 0.4 past the node.
    const float xr = x - 0.4f;
    // 2. Rising over the first 1.6, falling over the last 1.6, flat between.
    float u;
    if (xr <= 1.6f) {
        u = xr;
    } else {
        const float lr = length - 0.8f;
        if (xr < lr - 1.6f) return height * 0.5f;
        u = lr - xr;
    }
    // 3. The bell, with u = 1.6 at its peak.
    return Bell(height, (u / 3.2f - 0.5f) * 9.f);
}

float Edge::GetHeight(float t, float height) {
    return Bell(height, (t - 0.5f) * 9.f);
}

float Edge::GetHeight(engine::Vec2 begin, float height, float length, engine::Vec2 position) {
    return GetHeight(height, length, glm::distance(position, begin));
}

}  // namespace Orvo
