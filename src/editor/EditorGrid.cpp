#include "editor/EditorGrid.h"

#include <memory>

#include "engine/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Orvo {

namespace {
constexpr float kLine = 0.03f;     // width of a grid line
constexpr float kGridY = 0.f;      // just above the ground, under roads and fields
constexpr float kMarkerY = 0.35f;  // above roads and eggs
const engine::Color kGridColor{1.f, 1.f, 1.f, 0.22f};
const engine::Color kMarkerColor{1.f, 0.45f, 0.1f, 1.f};

engine::MeshRenderer& Drawn(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh, engine::Color color) {
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    auto material = std::make_shared<engine::Material>(o.Name(), color, engine::Shader::Unlit());
    material->transparent = color.a < 1.f;
    r.SetSharedMaterial(std::move(material));
    return r;
}

std::shared_ptr<engine::Mesh> GridMesh() {
    auto mesh = std::make_shared<engine::Mesh>("EditorGrid");
    engine::MeshBuilder builder(*mesh);
    // Both faces, so that the lines show from either side.
    auto strip = [&](engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d) {
        builder.Quad(a, b, c, d);
        builder.Quad(d, c, b, a);
    };
    const auto n = float(EditorGrid::kHalfSize);
    for (int i = -EditorGrid::kHalfSize; i <= EditorGrid::kHalfSize; ++i) {
        const auto v = float(i);
        const float h = kLine / 2.f;
        strip({-n, kGridY, v - h}, {-n, kGridY, v + h}, {n, kGridY, v + h}, {n, kGridY, v - h});
        strip({v - h, kGridY, -n}, {v - h, kGridY, n}, {v + h, kGridY, n}, {v + h, kGridY, -n});
    }
    return mesh;
}

// A square frame half a step wide around its centre.
std::shared_ptr<engine::Mesh> MarkerMesh() {
    auto mesh = std::make_shared<engine::Mesh>("EditorMarker");
    engine::MeshBuilder b(*mesh);
    constexpr float half = 0.25f, bar = 0.06f;
    b.Box({0.f, 0.f, -half}, {2.f * half + bar, 0.02f, bar});
    b.Box({0.f, 0.f, half}, {2.f * half + bar, 0.02f, bar});
    b.Box({-half, 0.f, 0.f}, {bar, 0.02f, 2.f * half});
    b.Box({half, 0.f, 0.f}, {bar, 0.02f, 2.f * half});
    return mesh;
}
}  // namespace

void EditorGrid::Awake() {
    engine::World& w = GetWorld();
    Drawn(w.CreateObject("GridLines", &Owner()), GridMesh(), kGridColor);
    engine::SceneObject& m = w.CreateObject("ClickMarker", &Owner());
    Drawn(m, MarkerMesh(), kMarkerColor);
    m.SetActive(false);
    marker = m;
}

void EditorGrid::Place(std::optional<engine::Vec2> target) {
    engine::SceneObject* m = marker.Get();
    if (!m) return;
    m->SetActive(target.has_value());
    if (target) m->SetLocalPosition({target->x, kMarkerY, target->y});
}

}  // namespace Orvo
