#include "level/River.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace Orvo {

RiverPiece River::Straight(engine::Vec2 p0, engine::Vec2 p1) {
    const engine::Vec2 d = p1 - p0;
    return {false,
            {(p0.x + p1.x) / 2.f, 0.f, (p0.y + p1.y) / 2.f},
            std::abs(d.x) > std::abs(d.y) ? 0.f : 90.f,
            {glm::length(d) - 2.f, 1.f, 1.f}};
}

std::vector<RiverPiece> River::Layout(const std::vector<engine::Vec2i>& points) {
    // 1. A river needs two points.
    std::vector<RiverPiece> pieces;
    if (points.size() < 2) return pieces;
    // 2. The first run, with no corner before it.
    // In floats: grid points far apart would overflow a difference taken in 32-bit integers.
    pieces.push_back(Straight(points[0], points[1]));
    engine::Vec2 d = engine::Vec2(points[1]) - engine::Vec2(points[0]);
    // 3. Each further run, and a corner where it meets the one before.
    for (size_t i = 2; i < points.size(); ++i) {
        const engine::Vec2 corner = points[i - 1];
        const engine::Vec2 dNext = engine::Vec2(points[i]) - corner;
        pieces.push_back(Straight(corner, points[i]));
        // s is the sum of the two directions leaving the corner; yaw 0 joins +x and -y.
        const engine::Vec2 s = glm::normalize(dNext) - glm::normalize(d);
        std::optional<float> yaw;
        if (s.x < -e && s.y < -e) {
            yaw = 90.f;
        } else if (s.x < -e && s.y > e) {
            yaw = 180.f;
        } else if (s.x > e && s.y > e) {
            yaw = -90.f;
        }
        pieces.push_back({true, {corner.x, 0.f, corner.y}, yaw});
        d = dNext;
    }
    return pieces;
}

void River::Make(const std::vector<engine::Vec2i>& points) {
    Clear();
    for (const RiverPiece& piece : Layout(points)) {
        engine::SceneObject* clone =
            GetWorld().Instantiate(piece.corner ? cornerTemplate : straightTemplate, &Owner());
        if (!clone) continue;
        clone->SetLocalPosition(piece.position);
        if (piece.yaw) {
            engine::Vec3 euler = clone->LocalEulerAngles();
            euler.y = *piece.yaw;
            clone->SetLocalEulerAngles(euler);
        }
        if (!piece.corner) clone->SetLocalScale(piece.scale);
    }
}

void River::Clear() {
    engine::SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) GetWorld().Destroy(owner.GetChild(i));
}

}  // namespace Orvo
