// The view of the level scene: the gameplay camera's tilted view sized to the level by SetRage
// (the level's full width plus a unit each side, bounds with the same margins) and a light camera
// over the visible ground, held still at one level point instead of chasing the leader.
//
//   LevelViewCamera& view = rig.AddComponent<LevelViewCamera>();
//   view.camera = &viewCamera; view.light = &lightCamera;
//   level.builders.camera = &view;  ...  view.LookAt(startNode->pos);
#pragma once

#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "level/WorldBuilders.h"

namespace app {

class LevelViewCamera : public engine::Component, public Orvo::CameraBounds {
public:
    engine::Camera* camera = nullptr;  // its object is a child of this one
    engine::Camera* light = nullptr;   // orthographic, looks along the light
    engine::Vec3 cameraOffset{0.f, 12.f, -8.4f};
    float minx = 0.f, miny = 0.f, maxx = 0.f, maxy = 0.f;

    void SetRage(float minX, float minY, float maxX, float maxY) override;
    // Centres the view on level point p inside the bounds; the view never leaves the middle in x.
    void LookAt(engine::Vec2 p);

private:
    engine::Vec3 lightOffset_{0.f};
    float zOffset_ = 0.f;
};

}  // namespace app
