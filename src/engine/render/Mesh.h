// Triangle geometry on the CPU: positions, normals, colours, UVs and one index range per
// material slot (sub-mesh). Pure data, so headless runs build and read meshes freely; the render
// system uploads a mesh when it is first drawn and again after MarkChanged.
//
//   auto mesh = std::make_shared<Mesh>("Ground");
//   MeshBuilder(*mesh).Box({0, -0.05f, 0}, {20, 0.1f, 20});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct Bounds {
    Vec3 min{0.f};
    Vec3 max{0.f};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");

    std::string name;
    // Every vertex has all four; colours default to white and UVs to zero.
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    // Triangles: three indices each, clockwise seen from the front (cross(b - a, c - a) points out).
    std::vector<uint32_t> indices;
    // Index ranges drawn with the renderer's materials in order; empty means one range of all.
    std::vector<SubMesh> subMeshes;

    size_t VertexCount() const { return positions.size(); }
    size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    SubMesh GetSubMesh(size_t index) const;
    // Box around all vertices; cached until the next MarkChanged.
    Bounds ComputeBounds() const;

    // Fills missing normals, colours and UVs so every attribute has one entry per vertex.
    void CompleteAttributes();
    // Call after editing the arrays so the GPU copy is refreshed.
    void MarkChanged() { ++version_; }
    uint64_t Version() const { return version_; }
    uint64_t Id() const { return id_; }

private:
    uint64_t id_;
    uint64_t version_ = 1;
    mutable Bounds bounds_;
    mutable uint64_t boundsVersion_ = 0;
};

}  // namespace engine
