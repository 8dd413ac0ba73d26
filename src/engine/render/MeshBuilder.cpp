#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kTau = 6.28318530718f;
}

void MeshBuilder::BeginSubMesh() {
    EndSubMesh();
    mesh_.subMeshes.push_back({uint32_t(mesh_.indices.size()), 0});
    open_ = true;
}

void MeshBuilder::EndSubMesh() {
    if (!open_) return;
    SubMesh& s = mesh_.subMeshes.back();
    s.indexCount = uint32_t(mesh_.indices.size()) - s.firstIndex;
    open_ = false;
}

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
    const Vec3 cross = glm::cross(wb - wa, wc - wa);
    if (glm::length(cross) < 1e-12f) return;  // degenerate (e.g. the tip of a cone)
    const Vec3 n = glm::normalize(cross);
    const uint32_t i = Vertex(a, n, {0, 0});
    Vertex(b, n, {1, 0});
    Vertex(c, n, {1, 1});
    mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2});
    mesh_.MarkChanged();
}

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

void MeshBuilder::Box(Vec3 c, Vec3 size) {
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

void MeshBuilder::Cylinder(float r0, float r1, float height, int sides) {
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
    auto at = [&](int i, int j) {
        const float a = kTau * float(i) / float(sides);
        const float b = kTau * 0.5f * float(j) / float(rings);  // 0 at the top
        return Vec3(std::cos(a) * std::sin(b), std::cos(b), std::sin(a) * std::sin(b)) * radii;
    };
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < sides; ++i) {
            const Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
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

}  // namespace engine
