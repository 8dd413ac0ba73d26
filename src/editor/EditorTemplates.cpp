/*
 * Builds the editor's marker shapes in code and hands the world one factory function per marker
 * name. A factory creates the object, gives it or a child a renderer and returns the root. The
 * meshes and the disc bitmap are function-local statics, built on first use and then shared, so
 * changing one through a marker changes it for the others too. Materials are made anew in each
 * factory call.
 */
#include "editor/EditorTemplates.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec3;
using engine::World;

std::shared_ptr<engine::Mesh> ArrowMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("EditorArrow");
        engine::MeshBuilder b(*m);
        // The same triangle in both windings, so the arrow shows from above and below even when
        // back faces are culled.
        b.Triangle({0.18f, 0.f, 0.f}, {-0.12f, 0.f, -0.16f}, {-0.12f, 0.f, 0.16f});
        b.Triangle({0.18f, 0.f, 0.f}, {-0.12f, 0.f, 0.16f}, {-0.12f, 0.f, -0.16f});
        return m;
    }();
    return mesh;
}

// Thickness comes from the object's scale: with 0.05 on y and z, as FieldEditMode::SetupLine()
// sets, the box is 0.05 high and 0.15 wide.
std::shared_ptr<engine::Mesh> LineMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("EditorLine");
        // Three times as wide as it is high, so that the thin previews read from above.
        engine::MeshBuilder(*m).Box({0.f, 0.f, 0.f}, {1.f, 1.f, 3.f});
        return m;
    }();
    return mesh;
}

// A filled disc, for tree markers.
std::shared_ptr<engine::Bitmap> Disc() {
    static const std::shared_ptr<engine::Bitmap> disc = [] {
        constexpr int size = 64;
        auto bitmap = std::make_shared<engine::Bitmap>(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = float(x) + 0.5f - size / 2.f, dy = float(y) + 0.5f - size / 2.f;
                // Alpha fades over the last pixel before the rim, which smooths the edge: the
                // centre of pixel (63, 32) is 31.504 from the middle, so inside is 0.496 and alpha
                // 126.
                const float inside = std::clamp(size / 2.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                bitmap->Pixel(x, y)[3] = uint8_t(inside * 255.f);
            }
        }
        return bitmap;
    }();
    return disc;
}

SceneObject& Mesh(World& w, SceneObject* parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                  engine::Color color) {
    SceneObject& o = w.CreateObject(name, parent);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    r.SetSharedMaterial(std::make_shared<engine::Material>(name, color, engine::Shader::Unlit()));
    return o;
}

SceneObject& Marker(World& w, SceneObject* parent, const char* name, std::shared_ptr<engine::Bitmap> sprite) {
    SceneObject& o = w.CreateObject(name, parent);
    o.SetLocalEulerAngles({90.f, 0.f, 0.f});  // its x-y plane is the level plane
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = 1;
    return o;
}
}  // namespace

void EditorTemplates::Register(World& world) {
    world.RegisterTemplate(Arrow, [](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(Arrow, parent);
        // The renderer sits on a child; the root carries only the transform.
        Mesh(w, &o, "Shape", ArrowMesh(), {0.f, 0.5f, 0.f, 1.f});
        return o;
    });
    world.RegisterTemplate(Line, [](World& w, SceneObject* parent) -> SceneObject& {
        return Mesh(w, parent, Line, LineMesh(), {0.1f, 0.2f, 0.9f, 1.f});
    });
    world.RegisterTemplate(TreeMarker, [](World& w, SceneObject* parent) -> SceneObject& {
        return Marker(w, parent, TreeMarker, Disc());
    });
    world.RegisterTemplate(BuildingMarker, [](World& w, SceneObject* parent) -> SceneObject& {
        // Registered without a sprite, so nothing is set on the renderer until one is assigned.
        return Marker(w, parent, BuildingMarker, nullptr);
    });
}

}  // namespace Orvo
