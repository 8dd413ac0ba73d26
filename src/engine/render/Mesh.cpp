/*
 * Gives each mesh a unique id and uses its version to tell whether the cached bounds still hold,
 * so edits to the arrays go unnoticed until MarkChanged.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextMeshId{1};
}

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(g_nextMeshId++) {}

SubMesh Mesh::GetSubMesh(size_t index) const {
    if (subMeshes.empty()) return {0, uint32_t(indices.size())};
    // An index past the end gives an empty range, which draws nothing.
    return index < subMeshes.size() ? subMeshes[index] : SubMesh{};
}

Bounds Mesh::ComputeBounds() const {
    if (boundsVersion_ == version_) return bounds_;
    Bounds b;
    // Starting from a real vertex keeps the origin out of the box; an empty mesh gives a zero box
    // at the origin.
    if (!positions.empty()) b = {positions[0], positions[0]};
    for (const Vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    bounds_ = b;
    boundsVersion_ = version_;
    return b;
}

// Also cuts off entries beyond the vertex count.
void Mesh::CompleteAttributes() {
    const size_t n = positions.size();
    normals.resize(n, Vec3(0.f, 1.f, 0.f));
    colors.resize(n, Color(1.f));
    uvs.resize(n, Vec2(0.f));
    MarkChanged();
}

}  // namespace engine
