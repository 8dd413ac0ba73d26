/*
 * Compares a sprite's quad in billboard mode with the same quad turned by its own object. MeshFor
 * returns the mesh and fills in the model matrix, so the corners are brought into world space
 * before anything is measured. Both modes must keep the quad centred on the object.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

TEST(SpriteRenderer, ABillboardFacesTheCameraWhereverItIsTurned) {
    Engine engine({.seed = 1});
    SceneObject& eye = engine.world.CreateObject("Camera");
    eye.SetLocalEulerAngles({40, -25, 0});
    Camera& cam = eye.AddComponent<Camera>();
    SceneObject& marker = engine.world.CreateObject("Marker");
    marker.SetLocalPosition({1, 2, 3});
    marker.SetLocalEulerAngles({0, 90, 30});  // ignored by a billboard
    auto& sprite = marker.AddComponent<SpriteRenderer>();
    sprite.size = {2.f, 1.f};
    for (bool billboard : {true, false}) {
        sprite.billboard = billboard;
        Mat4 model;
        auto mesh = sprite.MeshFor(cam, model);
        ASSERT_TRUE(mesh);
        const Vec3 a = Vec3(model * Vec4(mesh->positions[0], 1)),
                   b = Vec3(model * Vec4(mesh->positions[1], 1)),
                   c = Vec3(model * Vec4(mesh->positions[2], 1));
        const Vec3 front = glm::normalize(glm::cross(b - a, c - a));
        // 1 means the front looks straight back along the camera's view direction.
        const float facing = glm::dot(front, -eye.Forward());
        if (billboard) {
            EXPECT_NEAR(facing, 1.f, 1e-4f);
            // Corners 0 and 2 lie opposite each other, so their distance is the diagonal, the root
            // of 2 * 2 + 1 * 1.
            EXPECT_NEAR(glm::distance(a, c), std::sqrt(5.f), 1e-4f);  // 2 x 1 units, corner to corner
        } else {
            EXPECT_LT(facing, 0.99f);
        }
        // The middle of the diagonal is the middle of the quad, which must stay at the marker's
        // position.
        EXPECT_NEAR(glm::distance((a + c) * 0.5f, Vec3(1, 2, 3)), 0.f, 1e-4f);
    }
    EXPECT_TRUE(sprite.SharedMaterial()->transparent);
    EXPECT_TRUE(sprite.SharedMaterial()->doubleSided);  // a look-at may turn its back to the camera
}

}  // namespace
}  // namespace engine
