/*
 * Builds the aiming aids once in Awake, as child objects of the grid's owner: one mesh holding all
 * the grid lines, and a square marker that Place then moves, shows or hides.
 */
#include "editor/EditorGrid.h"

#include <memory>

#include "editor/EditorMarks.h"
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

std::shared_ptr<engine::Mesh> GridMesh() {
    auto mesh = std::make_shared<engine::Mesh>("EditorGrid");
    engine::MeshBuilder builder(*mesh);
    // Both faces, so that the lines show from either side.
    auto strip = [&](engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d) {
        builder.Quad(a, b, c, d);
        // The same corners in reverse order turn the face the other way.
        builder.Quad(d, c, b, a);
    };
    const auto n = float(EditorGrid::kHalfSize);
    // Each of the 121 steps adds one line along x and one along z. For i = 3 they cover 2.985 to
    // 3.015, half of kLine to either side.
    for (int i = -EditorGrid::kHalfSize; i <= EditorGrid::kHalfSize; ++i) {
        const auto v = float(i);
        const float h = kLine / 2.f;
        strip({-n, kGridY, v - h}, {-n, kGridY, v + h}, {n, kGridY, v + h}, {n, kGridY, v - h});
        strip({v - h, kGridY, -n}, {v - h, kGridY, n}, {v + h, kGridY, n}, {v + h, kGridY, -n});
    }
    return mesh;
}

}  // namespace

void EditorGrid::Awake() {
    engine::World& w = GetWorld();
    EditorMarks::Drawn(w.CreateObject("GridLines", &Owner()), GridMesh(), kGridColor);
    engine::SceneObject& m = w.CreateObject("ClickMarker", &Owner());
    EditorMarks::Drawn(m, EditorMarks::FrameMesh(0.25f), kMarkerColor);
    // Hidden until Place is first given a target.
    m.SetActive(false);
    marker = m;
}

void EditorGrid::Place(std::optional<engine::Vec2> target) {
    engine::SceneObject* m = marker.Get();
    if (!m) return;
    // Without a target the marker is only hidden and keeps its last position.
    m->SetActive(target.has_value());
    if (target) m->SetLocalPosition({target->x, kMarkerY, target->y});
}

}  // namespace Orvo
