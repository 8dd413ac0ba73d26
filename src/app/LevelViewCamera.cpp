/*
 * Sizes a tilted camera to a level and holds it over one point. SetRage stores the inset bounds
 * and works out the camera offset and the light's placement; LookAt only applies them, so SetRage
 * has to run first.
 */
#include "app/LevelViewCamera.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace app {

void LevelViewCamera::SetRage(float minX, float minY, float maxX, float maxY) {
    minx = minX + 2.f;
    miny = minY + 3.f;
    maxx = maxX - 2.f;
    maxy = maxY - 2.f;
    if (!camera) return;
    const float fov = camera->fieldOfView;
    const float t = std::tan(0.5f * fov * engine::kDegToRad);
    const float aspect = camera->Aspect() > 0.f ? camera->Aspect() : 9.f / 16.f;
    // The level's width plus one unit on each side fills the view.
    const float distance = (maxX - minX + 2.f) / (aspect * t) * 0.5f;
    // Only the length changes, so the direction of the offset stays. A level 8 wide with aspect
    // 0.5 and t 0.5 gives 10 / 0.25 * 0.5 = 20.
    cameraOffset = glm::normalize(cameraOffset) * distance;
    // Where the lower and upper edges of the view meet the ground, ahead of the point below.
    const float a1 = (90.f - camera->Owner().LocalEulerAngles().x - fov / 2.f) * engine::kDegToRad;
    // Both angles are measured from straight down: a pitch of 55 and a field of view of 40 give 15
    // and 55 degrees.
    const float a2 = a1 + fov * engine::kDegToRad;
    const float nearGround = cameraOffset.y * std::tan(a1);
    const float farGround = cameraOffset.y * std::tan(a2);
    zOffset_ = (nearGround + farGround) / 2.f;
    if (light) {
        const engine::Vec3 L = light->Owner().Forward();
        light->orthographicSize = std::abs(L.y) / glm::length(L) * (farGround - nearGround) / 1.8f;
        lightOffset_ = L * -12.f;
    }
}

void LevelViewCamera::LookAt(engine::Vec2 p) {
    engine::Vec3 lookAt(p.x, 0.f, p.y);
    if (lookAt.z < miny) lookAt.z = miny;
    // When the level is under 5 deep, miny exceeds maxy and this second test wins, so z becomes
    // maxy.
    if (lookAt.z > maxy) lookAt.z = maxy;
    lookAt.x = (minx + maxx) / 2.f;
    if (!camera) return;
    const engine::Vec3 eye = lookAt + cameraOffset;
    camera->Owner().SetLocalPosition(eye);
    if (light) light->Owner().SetLocalPosition(engine::Vec3(eye.x, 0.f, eye.z + zOffset_) + lightOffset_);
}

}  // namespace app
