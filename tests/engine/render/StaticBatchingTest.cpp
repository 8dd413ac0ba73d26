/*
 * Sets up small maps of box pieces, merges them with StaticBatching::Combine and inspects what it
 * leaves under the map: one object that is drawn and one that only casts shadows. Meshes,
 * materials and flags are set on the pieces before Combine is called, and its return value is
 * checked as the number of pieces merged. The checks then read the merged indices, colours,
 * normals and positions directly, so they cover the geometry as well as the renderers' settings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"

namespace engine {
namespace {

TEST(StaticBatching, MergesStaticPiecesWithTheirColoursInTheVertices) {
    Engine engine({.seed = 1});
    auto piece = std::make_shared<Mesh>("Piece");
    MeshBuilder b(*piece);
    b.BeginSubMesh();
    b.Box({0, 0, 0}, {1, 1, 1});
    b.BeginSubMesh();
    b.Box({0, 1, 0}, {0.5f, 0.5f, 0.5f});
    b.EndSubMesh();
    const Color grey(0.4f, 0.4f, 0.45f, 1.f), white(1.f);
    auto road = std::make_shared<Material>("Road", grey), curb = std::make_shared<Material>("Curb", white);
    SceneObject& map = engine.world.CreateObject("Map");
    map.SetLocalPosition({100, 0, 0});  // the batch lives in the map's space
    // The pieces stand at x = 0, 2, 4 and 6 in the map. The one at 4 is not static, so three are
    // merged, the mirrored one at 6 among them.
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
    // Two colours of one shader: one sub-mesh, drawn in white over the vertex colours.
    ASSERT_EQ(r->SharedMaterials().size(), 1u);
    EXPECT_EQ(r->SharedMaterials()[0]->color, white);
    EXPECT_EQ(r->mesh->VertexCount(), 3 * piece->VertexCount());
    EXPECT_EQ(r->mesh->GetSubMesh(0).indexCount,
              3 * (piece->GetSubMesh(0).indexCount + piece->GetSubMesh(1).indexCount));
    // The first index belongs to a road face and the last to a curb face, so the two ends show
    // that both materials' colours reached the vertices.
    EXPECT_EQ(r->mesh->colors[r->mesh->indices[0]], grey);
    EXPECT_EQ(r->mesh->colors[r->mesh->indices.back()], white);
    // The rightmost piece is centred at x = 6 and reaches half a unit further: 6 + 0.5 = 6.5. In
    // world space it would be 106.5.
    EXPECT_NEAR(r->mesh->ComputeBounds().max.x, 6.5f, 1e-5f);  // local to the map, not the world
    const Mesh& m = *r->mesh;
    // Each triangle's winding has to agree with its stored normal. A scale of -1 in x reverses the
    // winding, so the mirrored piece's indices taken over in their old order would make this
    // product negative.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], bb = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        ASSERT_GT(glm::dot(glm::cross(bb - a, c - a), m.normals[m.indices[t]]), 0.f);
    }
    int enabled = 0;
    // The three merged pieces must no longer be drawn themselves, or their faces would appear
    // twice.
    for (auto* each : map.GetComponentsInChildren<MeshRenderer>()) enabled += each->Enabled() ? 1 : 0;
    EXPECT_EQ(enabled, 3);  // the batch, its shadows and the one piece that is not static
}

TEST(StaticBatching, KeepsATexturedMaterialApart) {
    Engine engine({.seed = 1});
    auto piece = std::make_shared<Mesh>("Piece");
    MeshBuilder(*piece).Box({0, 0, 0}, {1, 1, 1});
    auto painted = std::make_shared<Material>("Sign", Color(0.5f, 1.f, 1.f, 1.f));
    painted->texture = std::make_shared<Bitmap>(2, 2);
    auto grass = std::make_shared<Material>("Grass", Color(0.2f, 0.8f, 0.2f, 1.f));
    SceneObject& map = engine.world.CreateObject("Map");
    // The two painted pieces are not next to each other in creation order, yet they have to share
    // one sub-mesh.
    for (const auto& material : {painted, grass, painted}) {
        auto& r = engine.world.CreateObject("Piece", &map).AddComponent<MeshRenderer>();
        r.mesh = piece;
        r.SetSharedMaterial(material);
        r.isStatic = true;
    }
    EXPECT_EQ(StaticBatching::Combine(map), 3u);
    const auto* r = map.Find("Static Batch")->GetComponent<MeshRenderer>();
    ASSERT_EQ(r->SharedMaterials().size(), 2u);
    EXPECT_EQ(r->SharedMaterials()[0], painted);  // its colour stays with it, the texture's tint
    EXPECT_EQ(r->mesh->GetSubMesh(0).indexCount, 2 * piece->indices.size());
    // The textured material still applies its own colour when drawn, so its vertices stay white.
    // With the colour baked in as well, its red of 0.5 would be multiplied twice, to 0.25.
    EXPECT_EQ(r->mesh->colors[r->mesh->indices[0]], Color(1.f));
    EXPECT_EQ(r->mesh->colors[r->mesh->indices.back()], grass->color);
}

TEST(StaticBatching, CastsShadowsOnlyFromWhatRisesAboveTheGround) {
    Engine engine({.seed = 1});
    auto slab = std::make_shared<Mesh>("Slab"), house = std::make_shared<Mesh>("House");
    MeshBuilder(*slab).Box({0, 0.02f, 0}, {1, 0.04f, 1});  // 0 to 0.04 high
    MeshBuilder(*house).Box({0, 0.5f, 0}, {1, 1, 1});
    auto grey = std::make_shared<Material>("Road", Color(0.4f, 0.4f, 0.45f, 1.f));
    SceneObject& map = engine.world.CreateObject("Map");
    auto add = [&](const std::shared_ptr<Mesh>& mesh, bool casts) {
        auto& r = engine.world.CreateObject("Piece", &map).AddComponent<MeshRenderer>();
        r.mesh = mesh;
        r.SetSharedMaterial(grey);
        r.isStatic = true;
        r.castShadows = casts;
    };
    add(slab, true);
    add(house, true);
    add(house, false);
    // The limit of 0.045 lies just above the slab's top, so the slab adds nothing to the shadow
    // mesh, but it still counts among the three merged pieces.
    ASSERT_EQ(StaticBatching::Combine(map, 0.045f), 3u);
    const auto* drawn = map.Find("Static Batch")->GetComponent<MeshRenderer>();
    const auto* shadows = map.Find("Static Shadows")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(drawn->castShadows);
    EXPECT_FALSE(drawn->shadowsOnly);
    EXPECT_TRUE(shadows->shadowsOnly);
    EXPECT_EQ(drawn->mesh->indices.size(), slab->indices.size() + 2 * house->indices.size());
    // The slab's faces reach 0.04 only, the house's floor lies on the ground, and the house that
    // casts no shadow stays out.
    const Mesh& m = *shadows->mesh;
    // The six indices taken off are the two triangles of the house's floor, whose corners are all
    // at y = 0.
    ASSERT_EQ(m.indices.size(), house->indices.size() - 6);
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // The highest corner decides: a wall triangle also has a corner on the ground, but it
        // reaches y = 1 and must be kept.
        EXPECT_GT(std::max({m.positions[m.indices[t]].y, m.positions[m.indices[t + 1]].y,
                            m.positions[m.indices[t + 2]].y}),
                  0.5f);
    }
}

}  // namespace
}  // namespace engine
