#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"

namespace engine {
namespace {

TEST(StaticBatching, MergesStaticPiecesIntoOneSubMeshPerMaterial) {
    Engine engine({.seed = 1});
    auto piece = std::make_shared<Mesh>("Piece");
    MeshBuilder b(*piece);
    b.BeginSubMesh();
    b.Box({0, 0, 0}, {1, 1, 1});
    b.BeginSubMesh();
    b.Box({0, 1, 0}, {0.5f, 0.5f, 0.5f});
    b.EndSubMesh();
    auto road = std::make_shared<Material>("Road"), curb = std::make_shared<Material>("Curb");
    SceneObject& map = engine.world.CreateObject("Map");
    map.SetLocalPosition({100, 0, 0});  // the batch lives in the map's space
    for (int i = 0; i < 4; ++i) {
        SceneObject& o = engine.world.CreateObject("Node", &map);
        o.SetLocalPosition({float(i) * 2, 0, 0});
        o.SetLocalScale({i == 3 ? -1.f : 1.f, 1, 1});  // a mirrored piece keeps its faces outward
        auto& r = o.AddComponent<MeshRenderer>();
        r.mesh = piece;
        r.SetSharedMaterials({road, curb});
        r.isStatic = i != 2;
    }
    EXPECT_EQ(StaticBatching::Combine(map), 3u);
    SceneObject* batch = map.Find("Static Batch");
    ASSERT_TRUE(batch);
    auto* r = batch->GetComponent<MeshRenderer>();
    ASSERT_TRUE(r && r->mesh);
    ASSERT_EQ(r->SharedMaterials().size(), 2u);
    EXPECT_EQ(r->SharedMaterials()[0], road);
    EXPECT_EQ(r->mesh->VertexCount(), 3 * piece->VertexCount());
    EXPECT_EQ(r->mesh->GetSubMesh(0).indexCount, 3 * piece->GetSubMesh(0).indexCount);
    EXPECT_NEAR(r->mesh->ComputeBounds().max.x, 6.5f, 1e-5f);  // local to the map, not the world
    const Mesh& m = *r->mesh;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], bb = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        ASSERT_GT(glm::dot(glm::cross(bb - a, c - a), m.normals[m.indices[t]]), 0.f);
    }
    int enabled = 0;
    for (auto* each : map.GetComponentsInChildren<MeshRenderer>()) enabled += each->Enabled() ? 1 : 0;
    EXPECT_EQ(enabled, 2);  // the batch and the one piece that is not static
}

}  // namespace
}  // namespace engine
