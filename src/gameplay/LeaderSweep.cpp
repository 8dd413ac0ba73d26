/*
 * Measures a point's distance to each stretch between recorded points, so an egg passed between
 * two of them still counts.
 */
#include "gameplay/LeaderSweep.h"

#include <algorithm>

namespace Orvo {

namespace {
float DistanceToSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // A stretch of zero length is treated as its start point, which avoids dividing by zero.
    const float t = length2 > 0.f ? std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return glm::distance(p, a + ab * t);
}
}  // namespace

bool LeaderSweep::Reaches(engine::Vec3 p, engine::Vec3 leader, float radius) const {
    if (points_.size() < 2) return glm::distance(p, leader) <= radius;
    const engine::Vec3 offset = leader - points_.back();  // local to world
    for (size_t i = 1; i < points_.size(); ++i) {
        if (DistanceToSegment(p, points_[i - 1] + offset, points_[i] + offset) <= radius) return true;
    }
    return false;
}

}  // namespace Orvo
