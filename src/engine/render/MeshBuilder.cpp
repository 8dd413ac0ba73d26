/*
 * Appends flat-shaded primitives to a mesh, with the current transform and colour applied to each
 * vertex. The solids work out their corners in local space and hand them to Quad and Triangle,
 * which compute the normal, add vertices of their own for the face and mark the mesh changed.
 * Corner order decides which way a face points, so it must be kept when editing a shape. Detail
 * lowers the side and ring counts, and Box, Cylinder and Sphere are skipped altogether when small
 * enough.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTau = 6.28318530718f;
}

void MeshBuilder::BeginSubMesh() {
    EndSubMesh();
    // The count stays 0 until EndSubMesh fills it in. If a box's 36 indices were added since index
    // 0, the next range starts at 36.
    mesh_.subMeshes.push_back({uint32_t(mesh_.indices.size()), 0});
    open_ = true;
}

void MeshBuilder::EndSubMesh() {
    if (!open_) return;
    // Takes the last entry as the open one, so nothing else may be appended to subMeshes in
    // between.
    SubMesh& s = mesh_.subMeshes.back();
    s.indexCount = uint32_t(mesh_.indices.size()) - s.firstIndex;
    open_ = false;
}

// Only the position is transformed; the normal is stored as given and must already be in mesh
// space.
uint32_t MeshBuilder::Vertex(Vec3 p, Vec3 n, Vec2 uv) {
    mesh_.positions.push_back(Vec3(transform_ * Vec4(p, 1.f)));
    mesh_.normals.push_back(n);
    mesh_.colors.push_back(color_);
    mesh_.uvs.push_back(uv);
    return uint32_t(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 wa = Vec3(transform_ * Vec4(a, 1.f)), wb = Vec3(transform_ * Vec4(b, 1.f)),
               wc = Vec3(transform_ * Vec4(c, 1.f));
    // Taken from the transformed corners, so the normal is right under uneven scaling too. Its
    // length is twice the triangle's area.
    const Vec3 cross = glm::cross(wb - wa, wc - wa);
    if (glm::length(cross) < 1e-12f) return;  // degenerate (e.g. the tip of a cone)
    const Vec3 n = glm::normalize(cross);
    const uint32_t i = Vertex(a, n, {0, 0});
    Vertex(b, n, {1, 0});
    Vertex(c, n, {1, 1});
    mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2});
    mesh_.MarkChanged();
}

// One normal, from a, b and c, serves all four corners, so d should lie in their plane. If those
// three collapse, the other half (a, c, d) is tried as a triangle.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 wa = Vec3(transform_ * Vec4(a, 1.f)), wb = Vec3(transform_ * Vec4(b, 1.f)),
               wc = Vec3(transform_ * Vec4(c, 1.f));
    Vec3 cross = glm::cross(wb - wa, wc - wa);
    if (glm::length(cross) < 1e-12f) {
        Triangle(a, c, d);
        return;
    }
    const Vec3 n = glm::normalize(cross);
    const uint32_t i = Vertex(a, n, {0, 0});
    Vertex(b, n, {1, 0});
    Vertex(c, n, {1, 1});
    Vertex(d, n, {0, 1});
    mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    mesh_.MarkChanged();
}

int MeshBuilder::Sides(int asked) const {
    // Detail can only reduce: 12 sides at 0.5 become 6, and 4 become 3, since 2 would enclose
    // nothing. A request already below 3 is kept.
    return detail_ >= 1.f ? asked : std::min(asked, std::max(3, int(std::lround(float(asked) * detail_))));
}

int MeshBuilder::Rings(int asked) const {
    // Two rings are the least that leave a sphere a top and a bottom cap.
    return detail_ >= 1.f ? asked : std::min(asked, std::max(2, int(std::lround(float(asked) * detail_))));
}

bool MeshBuilder::LeftOut(float extent) const {
    if (smallest_ <= 0.f) return false;
    // The columns' lengths are the scale along each axis, and the largest is used. With a limit of
    // 0.1 and scale 2, an extent of 0.04 measures 0.08 and is left out.
    const float scale = std::max({glm::length(Vec3(transform_[0])), glm::length(Vec3(transform_[1])),
                                  glm::length(Vec3(transform_[2]))});
    return extent * scale <= smallest_;
}

void MeshBuilder::Box(Vec3 c, Vec3 size) {
    if (LeftOut(std::max({size.x, size.y, size.z}))) return;
    const Vec3 h = size * 0.5f;
    const Vec3 p[8] = {c + Vec3(-h.x, -h.y, -h.z), c + Vec3(h.x, -h.y, -h.z), c + Vec3(h.x, h.y, -h.z),
                       c + Vec3(-h.x, h.y, -h.z),  c + Vec3(-h.x, -h.y, h.z), c + Vec3(h.x, -h.y, h.z),
                       c + Vec3(h.x, h.y, h.z),    c + Vec3(-h.x, h.y, h.z)};
    Quad(p[0], p[3], p[2], p[1]);  // -z
    Quad(p[5], p[6], p[7], p[4]);  // +z
    Quad(p[4], p[7], p[3], p[0]);  // -x
    Quad(p[1], p[2], p[6], p[5]);  // +x
    Quad(p[3], p[7], p[6], p[2]);  // +y
    Quad(p[4], p[0], p[1], p[5]);  // -y
}

// Stands on y = 0 rather than being centred. A zero r1 makes a cone, with one triangle per side
// and no top cap; a zero r0 drops the bottom cap.
void MeshBuilder::Cylinder(float r0, float r1, float height, int sides) {
    if (LeftOut(std::max({2.f * r0, 2.f * r1, height}))) return;
    sides = Sides(sides);
    auto at = [&](int i, float r, float y) {
        const float a = kTau * float(i) / float(sides);
        return Vec3(std::cos(a) * r, y, std::sin(a) * r);
    };
    for (int i = 0; i < sides; ++i) {
        const Vec3 b0 = at(i, r0, 0.f), b1 = at(i + 1, r0, 0.f);
        const Vec3 t0 = at(i, r1, height), t1 = at(i + 1, r1, height);
        if (r1 > 0.f) {
            Quad(b0, t0, t1, b1);
            Triangle(Vec3(0, height, 0), t1, t0);
        } else {
            Triangle(b0, t0, b1);
        }
        if (r0 > 0.f) Triangle(Vec3(0.f), b0, b1);
    }
}

void MeshBuilder::Sphere(Vec3 radii, int sides, int rings) {
    if (LeftOut(2.f * std::max({radii.x, radii.y, radii.z}))) return;
    sides = Sides(sides);
    rings = Rings(rings);
    auto at = [&](int i, int j) {
        const float a = kTau * float(i) / float(sides);
        const float b = kTau * 0.5f * float(j) / float(rings);  // 0 at the top
        return Vec3(std::cos(a) * std::sin(b), std::cos(b), std::sin(a) * std::sin(b)) * radii;
    };
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < sides; ++i) {
            const Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            // At the poles two of the four corners coincide, so the first and last rings use one
            // triangle per side.
            if (j == 0) {
                Triangle(a, c, d);
            } else if (j == rings - 1) {
                Triangle(a, b, d);
            } else {
                Quad(a, b, c, d);
            }
        }
    }
}

// Each outline point is a radius (x) and a height (y). Faces point outward when the outline runs
// from bottom to top.
void MeshBuilder::Lathe(const std::vector<Vec2>& outline, int sides) {
    sides = Sides(sides);
    // At a lower detail, every other point or so of the outline, its two ends always.
    std::vector<Vec2> profile;
    // At detail 0.5 the step is 2: six points keep 0, 2 and 4, and the last, 5, is added below.
    // Five points already end on 4, so nothing is added twice.
    const size_t step = detail_ >= 1.f ? 1 : size_t(std::max(1l, std::lround(1.f / detail_)));
    for (size_t k = 0; k < outline.size(); k += step) profile.push_back(outline[k]);
    if (!outline.empty() && (outline.size() - 1) % step != 0) profile.push_back(outline.back());
    auto at = [&](size_t k, int i) {
        const float a = kTau * float(i) / float(sides);
        return Vec3(std::cos(a) * profile[k].x, profile[k].y, std::sin(a) * profile[k].x);
    };
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int i = 0; i < sides; ++i) {
            const Vec3 b0 = at(k, i), b1 = at(k, i + 1), t0 = at(k + 1, i), t1 = at(k + 1, i + 1);
            // A point on the axis turns the whole ring into one spot, leaving a triangle per side.
            if (profile[k].x <= 0.f) {
                Triangle(b0, t0, t1);
            } else if (profile[k + 1].x <= 0.f) {
                Triangle(b0, t0, b1);
            } else {
                Quad(b0, t0, t1, b1);
            }
        }
    }
    // An end that is off the axis is closed with a flat fan: the first facing down, the last
    // facing up.
    const Vec2 first = profile.front(), last = profile.back();
    for (int i = 0; i < sides; ++i) {
        if (first.x > 0.f) Triangle(Vec3(0.f, first.y, 0.f), at(0, i), at(0, i + 1));
        if (last.x > 0.f)
            Triangle(Vec3(0.f, last.y, 0.f), at(profile.size() - 1, i + 1), at(profile.size() - 1, i));
    }
}

void MeshBuilder::ArcBand(float r0, float r1, float y0, float y1, float fromDegrees, float toDegrees,
                          int segments) {
    auto at = [](float r, float y, float degrees) {
        const float a = degrees * kDegToRad;
        // Zero degrees lies on +z and angles grow towards -x, so 90 gives (-r, y, 0).
        return Vec3(-std::sin(a) * r, y, std::cos(a) * r);
    };
    const bool forward = toDegrees > fromDegrees;
    for (int i = 0; i < segments; ++i) {
        float a0 = Lerp(fromDegrees, toDegrees, float(i) / float(segments));
        float a1 = Lerp(fromDegrees, toDegrees, float(i + 1) / float(segments));
        // Keeps a0 below a1 so the faces point the same way for either direction: from 90 to 0 in
        // two segments, the first pair 90, 45 becomes 45, 90.
        if (!forward) std::swap(a0, a1);
        Quad(at(r0, y1, a0), at(r0, y1, a1), at(r1, y1, a1), at(r1, y1, a0));  // top
        Quad(at(r1, y0, a0), at(r1, y1, a0), at(r1, y1, a1), at(r1, y0, a1));  // outer side
        Quad(at(r0, y0, a1), at(r0, y1, a1), at(r0, y1, a0), at(r0, y0, a0));  // inner side
    }
    // The two end faces are wound in opposite orders so that each looks away from the band. No
    // face is built at y0.
    const float lo = std::min(fromDegrees, toDegrees), hi = std::max(fromDegrees, toDegrees);
    Quad(at(r0, y0, lo), at(r0, y1, lo), at(r1, y1, lo), at(r1, y0, lo));
    Quad(at(r1, y0, hi), at(r1, y1, hi), at(r0, y1, hi), at(r0, y0, hi));
}

}  // namespace engine
