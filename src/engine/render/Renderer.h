// Base of every component that draws: it holds the shared materials, one per sub-mesh (sub-meshes
// beyond the last material reuse it), and gives the render system a mesh and placement per camera.
// Materials are shared, never copied, so a theme can swap a whole set at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        materials_ = std::move(materials);
    }
    // The first material, or null.
    Material* SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { materials_ = {std::move(material)}; }

    bool castShadows = true;
    // Drawn only into shadow maps (by cameras with a replacement shader): a lighter stand-in for
    // renderers that cast no shadow themselves.
    bool shadowsOnly = false;
    // Drawn after every renderer with a lower order in the transparent pass (e.g. markers on top).
    int sortingOrder = 0;

    // The mesh to draw for `camera` and its local-to-world matrix; null draws nothing this time.
    virtual std::shared_ptr<const Mesh> MeshFor(const Camera& camera, Mat4& localToWorld) = 0;

    // While enabled, the renderer is in its world's list of renderers; a kind of renderer that
    // has hooks of its own calls these from them.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace engine
