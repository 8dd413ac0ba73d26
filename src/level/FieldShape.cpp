#include "level/FieldShape.h"

#include "level/LTurn.h"
#include "level/River.h"
#include "level/Triangulator.h"

namespace Orvo {

float FieldShape::CornerRadius(bool river, bool leftTurn) {
    const float base = river ? River::R : LTurn::R;
    const float offset = river ? River::W : LTurn::W;
    return leftTurn ? base + offset : base - offset;
}

FieldShape FieldShape::Make(const std::vector<engine::Vec2>& points, const std::vector<float>& radius) {
    FieldShape shape;
    const size_t n = points.size();
    if (n < 2) return shape;

    // 2. Rounded outline, starting with the corner at the last point.
    std::vector<engine::Vec2>& outline = shape.capVertices;
    outline.reserve(10 * n);
    engine::Vec2 prev = points[n - 1];
    engine::Vec2 d1 = glm::normalize(points[n - 1] - points[n - 2]);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vec2 d2 = glm::normalize(points[i] - prev);
        const size_t corner = (i + n - 1) % n;
        const bool river = radius.size() == n && radius[corner] > 0.f;
        const bool left = d1.x * d2.y - d1.y * d2.x > 0.f;
        LTurn::MakePoints(d1, d2, prev, CornerRadius(river, left), 9,
                          [&](engine::Vec2 p) { outline.push_back(p); });
        prev = points[i];
        d1 = d2;
    }

    // 3. The band starts where the outline first steps towards +x.
    const size_t c = outline.size();
    size_t s = c - 1;
    for (size_t i = 0; i < c; ++i) {
        if (outline[i].x > outline[i == 0 ? c - 1 : i - 1].x) {
            s = i;
            break;
        }
    }

    // 4. Both ends of every stretch running towards -x give the band a pair of vertices, and the
    //    cap's vertex there moves 0.15 towards +y.
    std::vector<engine::Vec3>& side = shape.sideVertices;
    side.reserve(10 * n);
    bool flag = false;
    for (size_t k = s;;) {
        const size_t next = k + 1 == c ? 0 : k + 1;
        if (next == s) break;
        const engine::Vec2 P = outline[k];
        const engine::Vec2 Q = outline[next];
        const bool left = Q.x < P.x;
        if (left || flag) {
            side.emplace_back(P.x, 0.f, P.y);
            outline[k] = {P.x, P.y + 0.15f};
            side.emplace_back(P.x, 0.f, P.y + 0.15f);
            flag = left;
        } else {
            flag = false;
        }
        k = next;
    }

    // 5. Cap triangles over the moved outline; the band as a strip over its pairs.
    shape.capTriangles = Triangulator::Triangulate(outline);
    for (size_t i = 0; i + 2 < side.size(); ++i) {
        const auto t = int32_t(i);
        if (i % 2 == 0) {
            shape.sideTriangles.insert(shape.sideTriangles.end(), {t, t + 2, t + 1});
        } else {
            shape.sideTriangles.insert(shape.sideTriangles.end(), {t, t + 1, t + 2});
        }
    }
    return shape;
}

}  // namespace Orvo
