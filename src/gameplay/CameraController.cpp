#include "gameplay/CameraController.h"

#include <cmath>

#include "data/Config.h"
#include "engine/Engine.h"

namespace Orvo {

CameraController::CameraController() : SPEED(Config::AnimalsSpeed() + 2.f) {}

void CameraController::Awake() {
    // Kept when the scene set it already: a level may be sized before the scene's objects wake.
    if (camera && cameraOffset == engine::Vec3(0.f)) cameraOffset = camera->Owner().LocalPosition();
    lookAt = {0.f, 0.f, 0.f};
}

void CameraController::SetRage(float minX, float minY, float maxX, float maxY) {
    // Bounds with margins.
    minx = minX + 2.f;
    miny = minY + 3.f;
    maxx = maxX - 2.f;
    maxy = maxY - 2.f;
    if (!camera) return;
    const float fov = camera->fieldOfView;
    // The view's half-height at unit distance, and its width over height.
    const float t = std::tan(0.5f * fov * engine::kDegToRad);
    const engine::Vec2 screen = engine::Engine::Current().input.ScreenSize();
    const float aspect = screen.y > 0.f ? screen.x / screen.y : 1.f;
    // The level's width plus one unit on each side fills the view.
    const float distance = (maxX - minX + 2.f) / (aspect * t) * 0.5f;
    // The camera keeps its angle and moves back to that distance.
    if (glm::length(cameraOffset) > 0.f) cameraOffset = glm::normalize(cameraOffset) * distance;
    // Where the lower and upper edges of the view meet the ground.
    const float p = camera->Owner().LocalEulerAngles().x;
    const float a1 = (90.f - p - fov / 2.f) * engine::kDegToRad;
    const float a2 = a1 + fov * engine::kDegToRad;
    const float nearGround = cameraOffset.y * std::tan(a1);
    const float farGround = cameraOffset.y * std::tan(a2);
    // The light camera covers that stretch from 12 units back along its view.
    if (light) {
        const engine::Vec3 L = light->Owner().Rotation() * engine::Vec3(0.f, 0.f, 1.f);
        light->orthographicSize = std::abs(L.y) / glm::length(L) * (farGround - nearGround) / 1.8f;
        lightOffset = L * -12.f;
    }
    zOffset = (nearGround + farGround) / 2.f;
}

engine::Vec3 CameraController::Center() const {
    const engine::Vec3 c = camera ? camera->Owner().LocalPosition() : engine::Vec3(0.f);
    return {c.x, 0.f, c.z + zOffset};
}

bool CameraController::Chase(engine::Vec3 target) {
    // One step towards the target at the camera's speed.
    const float step = SPEED * engine::Engine::Current().time.SmoothDeltaTime();
    const engine::Vec3 d = target - lookAt;
    const float m = glm::length(d);
    // Close enough to arrive this frame: land on the target.
    bool arrived = false;
    if (step > m) {
        lookAt = target;
        arrived = true;
    } else if (m > 0.f) {  // a zero step onto the target itself has no direction
        lookAt += d / m * step;
    }
    Place();
    return arrived;
}

void CameraController::LookAt(engine::Vec3 target) {
    lookAt = target;
    Place();
}

void CameraController::Place() {
    // Bounds; the camera never moves sideways.
    if (lookAt.x < minx) lookAt.x = minx;
    if (lookAt.z < miny) lookAt.z = miny;
    if (lookAt.x > maxx) lookAt.x = maxx;
    if (lookAt.z > maxy) lookAt.z = maxy;
    lookAt.x = (minx + maxx) / 2.f;
    if (camera) camera->Owner().SetLocalPosition(lookAt + cameraOffset);
    if (light) light->Owner().SetLocalPosition(Center() + lightOffset);
}

}  // namespace Orvo
