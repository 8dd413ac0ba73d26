#include "level/Triangulator.h"

#include <algorithm>

namespace Orvo {

namespace {
float Cross(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

std::vector<int32_t> Triangulator::Triangulate(const std::vector<engine::Vec2>& points) {
    std::vector<int32_t> indices;
    // 1. Fewer than three points make no triangle.
    const auto n = int32_t(points.size());
    if (n < 3) return indices;
    // 2. The ring runs anticlockwise.
    std::vector<int32_t> V(n);
    const bool anticlockwise = Area(points) > 0.f;
    for (int32_t i = 0; i < n; ++i) V[i] = anticlockwise ? i : n - 1 - i;
    // 3. Start at the last corner; give up after 2 * nv tries without an ear.
    int32_t nv = n, count = 2 * nv, v = nv - 1;
    // 4. Clip one ear per success until a triangle is left.
    while (nv > 2) {
        if (count <= 0) return indices;  // not a simple polygon: keep what was found
        count -= 1;
        int32_t u = v >= nv ? 0 : v;
        v = u + 1 >= nv ? 0 : u + 1;
        const int32_t w = v + 1 >= nv ? 0 : v + 1;
        if (Snip(points, u, v, w, nv, V)) {
            indices.insert(indices.end(), {V[u], V[v], V[w]});
            std::copy(V.begin() + v + 1, V.begin() + nv, V.begin() + v);
            nv -= 1;
            count = 2 * nv;
        }
    }
    // 5. Reversed, which turns every triangle's winding round.
    std::reverse(indices.begin(), indices.end());
    return indices;
}

float Triangulator::Area(const std::vector<engine::Vec2>& points) {
    float a = 0.f;
    for (size_t p = points.size() - 1, q = 0; q < points.size(); p = q++) a += Cross(points[p], points[q]);
    return a * 0.5f;
}

bool Triangulator::Snip(const std::vector<engine::Vec2>& points, int32_t u, int32_t v, int32_t w, int32_t n,
                        const std::vector<int32_t>& V) {
    const engine::Vec2 A = points[V[u]], B = points[V[v]], C = points[V[w]];
    if (Cross(B - A, C - A) < 0.f) return false;
    for (int32_t p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, points[V[p]])) return false;
    }
    return true;
}

bool Triangulator::InsideTriangle(engine::Vec2 A, engine::Vec2 B, engine::Vec2 C, engine::Vec2 P) {
    return Cross(C - B, P - B) >= 0.f && Cross(B - A, P - A) >= 0.f && Cross(A - C, P - C) >= 0.f;
}

}  // namespace Orvo
