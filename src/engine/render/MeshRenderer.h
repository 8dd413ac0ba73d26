// Draws a mesh at its object's placement, sub-mesh i with shared material i.
//
//   auto& r = obj.AddComponent<MeshRenderer>();
//   r.mesh = groundMesh;
//   r.SetSharedMaterial(grass);
#pragma once

#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    // May be merged into one mesh with its static neighbours (see StaticBatching).
    bool isStatic = false;

    std::shared_ptr<const Mesh> MeshFor(const Camera&, Mat4& localToWorld) override {
        localToWorld = Owner().LocalToWorldMatrix();
        return mesh;
    }
};

}  // namespace engine
