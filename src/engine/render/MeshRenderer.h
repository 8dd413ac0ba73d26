// Draws a mesh at its object's placement, sub-mesh i with shared material i.
//
//   auto& r = obj.AddComponent<MeshRenderer>();
//   r.mesh = groundMesh;
//   r.SetSharedMaterial(grass);
//   r.far = {{chickFarBody, chickRoot, 0.4f}};  // a lighter mesh while the chick is small on screen
#pragma once

#include <optional>

#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    // A lighter look for a part of a model, drawn while the whole model is small in a camera's view:
    // every part of it decides by the same root, so the model changes all at once.
    struct FarLook {
        std::shared_ptr<Mesh> mesh;  // null: the part shows nothing then (its parent's far mesh has it)
        Weak<const SceneObject> root;
        float height = 0.f;  // of the model, in the root's units
    };
    // A model under this many pixels tall is drawn with its far look.
    static constexpr float kFarBelowPixels = 36.f;

    std::shared_ptr<Mesh> mesh;
    std::optional<FarLook> far;
    // May be merged into one mesh with its static neighbours (see StaticBatching).
    bool isStatic = false;

    std::shared_ptr<const Mesh> MeshFor(const Camera& camera, Mat4& localToWorld) override;
};

}  // namespace engine
