#include "gameplay/Billboard.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/SceneObject.h"
#include "gameplay/CameraController.h"
#include "gameplay/Gameplay.h"

namespace Orvo {

void Billboard::Update() {
    const Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay || !gameplay->cameraController || !gameplay->cameraController->Camera()) return;
    const engine::Vec3 towards =
        gameplay->cameraController->Camera()->Owner().Position() - Owner().Position();
    if (glm::length(towards) <= 0.f) return;
    // Forward is +z and rotations turn +x into -z for a positive yaw: a left-handed look rotation.
    Owner().SetRotation(glm::quatLookAtLH(glm::normalize(towards), engine::Vec3(0.f, -1.f, 0.f)));
}

}  // namespace Orvo
