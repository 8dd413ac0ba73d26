/*
 * Draws sprites with one shared unit quad, which the matrix stretches to size, while each
 * component has its own material. MeshFor copies the public fields into that material, so a
 * changed picture or colour shows at the next call.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {
std::shared_ptr<const Mesh> UnitQuad() {
    static const std::shared_ptr<const Mesh> quad = [] {
        auto mesh = std::make_shared<Mesh>("Sprite");
        MeshBuilder(*mesh).Quad({-0.5f, -0.5f, 0.f}, {-0.5f, 0.5f, 0.f}, {0.5f, 0.5f, 0.f},
                                {0.5f, -0.5f, 0.f});
        // Same corner order as the positions above: lower left, upper left, upper right, lower
        // right.
        mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        return mesh;
    }();
    return quad;
}
}  // namespace

SpriteRenderer::SpriteRenderer()
    : material_(std::make_shared<Material>("Sprite", Color(1.f), Shader::Unlit())) {
    material_->transparent = true;
    castShadows = false;
    SetSharedMaterial(material_);
}

std::shared_ptr<const Mesh> SpriteRenderer::MeshFor(const Camera& camera, Mat4& localToWorld) {
    material_->texture = sprite;
    material_->color = color;
    const Vec3 scale(size.x, size.y, 1.f);
    if (billboard) {
        const SceneObject& o = Owner();
        // The camera's rotation replaces the object's, while position and scale stay the object's:
        // size 2 at scale 3 gives 6 units.
        localToWorld = glm::translate(Mat4(1.f), o.Position()) * glm::mat4_cast(camera.Owner().Rotation()) *
                       glm::scale(Mat4(1.f), scale * o.LossyScale());
    } else {
        localToWorld = glm::scale(Owner().LocalToWorldMatrix(), scale);
    }
    return UnitQuad();
}

}  // namespace engine
