/*
 * Draws flat, unlit shapes over the level: square frames on a set of points, and a rectangle
 * outline between two corners. Both make their objects on first need and then reuse them, moving,
 * showing or hiding them on each call. Drawn and FrameMesh serve both this class and the editor
 * grid.
 */
#include "editor/EditorMarks.h"

#include "engine/World.h"
#include "engine/render/MeshBuilder.h"

namespace Orvo {

// Adds a new renderer at each call, so call it once per object. The material is blended only when
// the colour's alpha is below 1.
engine::MeshRenderer& EditorMarks::Drawn(engine::SceneObject& o, std::shared_ptr<engine::Mesh> mesh,
                                         engine::Color color) {
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    auto material = std::make_shared<engine::Material>(o.Name(), color, engine::Shader::Unlit());
    material->transparent = color.a < 1.f;
    r.SetSharedMaterial(std::move(material));
    return r;
}

std::shared_ptr<engine::Mesh> EditorMarks::FrameMesh(float half) {
    auto mesh = std::make_shared<engine::Mesh>("EditorFrame");
    engine::MeshBuilder b(*mesh);
    constexpr float bar = 0.06f;
    // The two bars along x are longer by one bar width, which fills the corners. With half 0.25
    // they are 0.56 long and the frame is 0.56 across on the outside.
    b.Box({0.f, 0.f, -half}, {2.f * half + bar, 0.02f, bar});
    b.Box({0.f, 0.f, half}, {2.f * half + bar, 0.02f, bar});
    b.Box({-half, 0.f, 0.f}, {bar, 0.02f, 2.f * half});
    b.Box({half, 0.f, 0.f}, {bar, 0.02f, 2.f * half});
    return mesh;
}

void EditorMarks::Show(const std::vector<engine::Vec2>& points) {
    if (!mesh_) mesh_ = FrameMesh(halfSize);
    engine::World& w = GetWorld();
    // Only the missing frames are made, all sharing one mesh. Going from five points to two keeps
    // five frames and hides the last three below.
    for (size_t i = frames_.size(); i < points.size(); ++i) {
        engine::SceneObject& frame = w.CreateObject("Mark", &Owner());
        Drawn(frame, mesh_, color);
        frames_.emplace_back(frame);
    }
    for (size_t i = 0; i < frames_.size(); ++i) {
        engine::SceneObject* frame = frames_[i].Get();
        if (!frame) continue;
        frame->SetActive(i < points.size());
        if (i < points.size()) frame->SetLocalPosition({points[i].x, height, points[i].y});
    }
}

void EditorMarks::Outline(std::optional<std::pair<engine::Vec2, engine::Vec2>> corners) {
    if (outline_.empty()) {
        auto bar = std::make_shared<engine::Mesh>("EditorBar");
        // A box of unit length and width, so that each side's scale is directly its size in the
        // level.
        engine::MeshBuilder(*bar).Box({0.f, 0.f, 0.f}, {1.f, 0.02f, 1.f});
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& o = GetWorld().CreateObject("OutlineSide", &Owner());
            Drawn(o, bar, color);
            outline_.emplace_back(o);
        }
    }
    // Sorting each axis lets the corners come in any order. From (3, 1) and (1, 4), low is (1, 1),
    // high is (3, 4), the middle is (2, 2.5) and the size is (2, 3). Without corners all is zero
    // and the sides are hidden.
    const engine::Vec2 low = corners ? glm::min(corners->first, corners->second) : engine::Vec2(0.f);
    const engine::Vec2 high = corners ? glm::max(corners->first, corners->second) : engine::Vec2(0.f);
    const engine::Vec2 middle = (low + high) * 0.5f, size = high - low;
    constexpr float bar = 0.05f;
    const engine::Vec3 places[4][2] = {{{middle.x, height, low.y}, {size.x, 1.f, bar}},
                                       {{middle.x, height, high.y}, {size.x, 1.f, bar}},
                                       {{low.x, height, middle.y}, {bar, 1.f, size.y}},
                                       {{high.x, height, middle.y}, {bar, 1.f, size.y}}};
    for (size_t i = 0; i < outline_.size(); ++i) {
        engine::SceneObject* o = outline_[i].Get();
        if (!o) continue;
        o->SetActive(corners.has_value());
        o->SetLocalPosition(places[i][0]);
        o->SetLocalScale(places[i][1]);
    }
}

}  // namespace Orvo
