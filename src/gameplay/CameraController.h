// The tilted view camera that shows the level's full width and follows the leader in depth only,
// at a limited speed inside the level's bounds, and the light camera over the visible ground.
//
//   level.builders.camera = &cameraController;       // SetRage once per level
//   bool arrived = cameraController.Chase(leaderPosition);
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "level/WorldBuilders.h"

namespace Orvo {

class CameraController : public engine::Component, public CameraBounds {
public:
    CameraController();

    float SPEED;  // scene units per second, from the tail speed when made, not updated later
    engine::Camera* camera = nullptr;  // its object is a child of this one
    engine::Camera* light = nullptr;   // orthographic, its object a child of this one, looks along the light
    engine::Vec3 cameraOffset{0.f};
    engine::Vec3 lookAt{0.f};
    engine::Vec3 lightOffset{0.f};
    float zOffset = 0.f;
    float minx = 0.f, miny = 0.f, maxx = 0.f, maxy = 0.f;

    void Awake() override;

    // The level's node bounds (level x and y).
    void SetRage(float minx, float miny, float maxx, float maxy) override;
    // One step towards `target` (y is 0); true once it arrived.
    bool Chase(engine::Vec3 target);
    bool Chase(engine::Vec2 target) { return Chase(engine::Vec3(target.x, 0.f, target.y)); }
    // Centres the view on `target` at once, inside the bounds (a still view of a level).
    void LookAt(engine::Vec3 target);

    engine::Camera* Camera() const { return camera; }
    // The middle of the visible ground.
    engine::Vec3 Center() const;

private:
    // Bounds `lookAt` and places both cameras for it.
    void Place();
};

}  // namespace Orvo
