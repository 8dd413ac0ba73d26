/*
 * Picks the mesh to draw for a camera: the far one while the root's scaled height covers fewer
 * than kFarBelowPixels pixels, the near one otherwise or without a root.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"

namespace engine {

std::shared_ptr<const Mesh> MeshRenderer::MeshFor(const Camera& camera, Mat4& localToWorld) {
    localToWorld = Owner().LocalToWorldMatrix();
    if (!far) return mesh;
    const SceneObject* root = far->root.Get();
    if (!root) return mesh;
    const Mat4 place = root->LocalToWorldMatrix();
    const float height = far->height * glm::length(Vec3(place[1]));
    return camera.PixelsTall(Vec3(place[3]), height) < kFarBelowPixels ? far->mesh : mesh;
}

}  // namespace engine
