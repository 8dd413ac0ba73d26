// The tilted view camera. It shows the level's full width where the level is widest on screen and,
// when the whole level is readable in the play area (the window less the interface), the whole
// level, still; otherwise it scrolls in depth after the leader, at a limited speed, its visible
// ground kept on the level, seeing at least one road's length around the leader.
// Until play begins it shows the whole level however small. It also places the light camera over
// the visible ground.
//
//   level.builders.camera = &cameraController;       // SetRage once per level
//   bool arrived = cameraController.Chase(leaderPosition);
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "level/ViewFit.h"
#include "level/WorldBuilders.h"

namespace Orvo {

class Node;

class CameraController : public engine::Component, public CameraBounds {
public:
    CameraController();

    float SPEED;  // scene units per second, from the tail speed when made, not updated later
    engine::Camera* camera = nullptr;  // its object is a child of this one
    engine::Camera* light = nullptr;   // orthographic, its object a child of this one, looks along the light
    engine::Vec3 cameraOffset{0.f};    // the view camera from the look-at point
    engine::Vec3 lookAt{0.f};
    engine::Vec3 lightOffset{0.f};
    float zOffset = 0.f;  // from below the view camera to the middle of the visible ground, in depth
    // Bounds of `lookAt`: x is always the level's middle; z keeps the visible ground on the level.
    float minx = 0.f, miny = 0.f, maxx = 0.f, maxy = 0.f;
    // The whole level, however small, until play begins.
    bool overview = true;

    void Awake() override;
    void LateUpdate() override;

    // The level's node bounds (level x and y).
    void SetRage(float minx, float miny, float maxx, float maxy) override;
    // One step towards `target` (y is 0); true once it arrived.
    bool Chase(engine::Vec3 target);
    bool Chase(engine::Vec2 target) { return Chase(engine::Vec3(target.x, 0.f, target.y)); }
    // Centres the view on `target` at once, inside the bounds (a still view of a level).
    void LookAt(engine::Vec3 target);
    // The leader waits at `node` (null: it runs on; play has begun). From then on the view shows at
    // least the level's longest road in depth ahead of and behind the leader, so wherever it waits
    // the nodes one road away are in view as the camera arrives.
    void KeepInView(const Node* node);

    engine::Camera* Camera() const { return camera; }
    // The middle of the visible ground.
    engine::Vec3 Center() const;
    // The window and play area the view was last framed for.
    const ViewFrame& Frame() const { return frame_; }

private:
    struct Framing {
        float distance = 1.f;
        float minLookZ = 0.f, maxLookZ = 0.f;
        engine::Vec2 lensShift{0.f};
    };
    // Eases towards the framing the level, the window and the interface ask for (at once when
    // `snap`), then places both cameras.
    void Reframe(bool snap);
    // Bounds `lookAt` and places both cameras for it.
    void Place();

    // The placements last worked out, and what they were worked out for.
    struct Placed {
        ViewFrame frame;
        float keepAround = -1.f;
        ViewPlacement whole, follow;
    };

    GroundRect ground_;
    Placed placed_;
    bool sized_ = false;  // SetRage has run
    Framing framing_;
    ViewFrame frame_;            // its play area eased towards the interface's
    float overviewShare_ = 1.f;  // 1: the whole level, 0: following, eased between
    float keepAround_ = 0.f;     // level units: the longest road's depth, with room for its end
};

}  // namespace Orvo
