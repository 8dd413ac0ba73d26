#include "gameplay/CameraController.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/ui/CoversView.h"
#include "level/Node.h"

namespace Orvo {

namespace {
// How quickly a new framing (the interface moving, play beginning) is eased into: the gap closes
// by this share per second, exponentially, so nothing jumps.
constexpr float kReframeRate = 5.f;  // 1 / seconds
// The shadow map covers at most this much ground in depth, however far the view sees.
constexpr float kShadowedDepth = 60.f;  // level units
// Room beyond the nodes kept in view, for their road pieces.
constexpr float kKeptMargin = 1.f;  // level units
}  // namespace

CameraController::CameraController() : SPEED(Config::AnimalsSpeed() + 2.f) {}

void CameraController::Awake() {
    // Kept when the scene set it already: a level may be sized before the scene's objects wake.
    if (camera && cameraOffset == engine::Vec3(0.f)) cameraOffset = camera->Owner().LocalPosition();
    lookAt = {0.f, 0.f, 0.f};
}

void CameraController::SetRage(float minX, float minY, float maxX, float maxY) {
    ground_ = GroundOf({minX, minY}, {maxX, maxY});
    sized_ = true;
    Reframe(true);
}

void CameraController::Reframe(bool snap) {
    if (!sized_) return;
    const engine::Vec2 screen = engine::Engine::Current().input.ScreenSize();
    const engine::UiRect free = engine::PlayArea(GetWorld(), !overview);  // y up
    const PixelRect wanted{free.min.x, screen.y - free.max.y, free.Size().x, free.Size().y};
    // Interface that comes in over the level moves the level out at once, or it would hide part of
    // it; room that opens up is eased into. Each framing in between keeps the level inside an area
    // between the two, so nothing is hidden on the way either.
    PixelRect& area = frame_.playArea;
    const bool shrank = snap || screen != frame_.window || wanted.x > area.x + 0.5f ||
                        wanted.y > area.y + 0.5f || wanted.x + wanted.w < area.x + area.w - 0.5f ||
                        wanted.y + wanted.h < area.y + area.h - 0.5f;
    const float dt = engine::Engine::Current().time.SmoothDeltaTime();
    const float f = 1.f - std::exp(-kReframeRate * dt);
    auto ease = [&](float& value, float target, bool atOnce) {
        value = atOnce ? target : value + (target - value) * f;
    };
    ease(area.x, wanted.x, shrank);
    ease(area.y, wanted.y, shrank);
    ease(area.w, wanted.w, shrank);
    ease(area.h, wanted.h, shrank);
    frame_.window = screen;
    if (camera) frame_.lens = {camera->Owner().LocalEulerAngles().x, camera->fieldOfView};
    // From the whole level into following, eased too.
    ease(overviewShare_, overview ? 1.f : 0.f, snap);
    // Placed again only when what they depend on moved: most frames nothing did.
    if (snap || !(placed_.frame == frame_) || placed_.keepAround != keepAround_) {
        placed_ = {frame_, keepAround_, PlaceWhole(ground_, frame_),
                   PlaceReadable(ground_, frame_, keepAround_)};
    }
    const ViewPlacement& whole = placed_.whole;
    const ViewPlacement& follow = overviewShare_ < 1.f ? placed_.follow : placed_.whole;
    const float w = overviewShare_;
    framing_.distance = follow.distance + (whole.distance - follow.distance) * w;
    framing_.minLookZ = follow.minLookZ + (whole.minLookZ - follow.minLookZ) * w;
    framing_.maxLookZ = follow.maxLookZ + (whole.maxLookZ - follow.maxLookZ) * w;
    framing_.lensShift = LensShift(frame_);
    minx = maxx = 0.5f * (ground_.minX + ground_.maxX);
    miny = framing_.minLookZ;
    maxy = std::max(framing_.maxLookZ, framing_.minLookZ);
    cameraOffset = ViewBack(frame_.lens) * framing_.distance;
    if (camera) camera->lensShift = framing_.lensShift;
    // The light camera covers the ground the window shows, from 12 units back along its view.
    const engine::Vec2 seen = GroundAhead(frame_, frame_.window.y, 0.f) * framing_.distance;
    const float nearGround = seen.x, farGround = std::min(seen.y, seen.x + kShadowedDepth);
    zOffset = 0.5f * (nearGround + farGround) - cameraOffset.z;
    if (light) {
        const engine::Vec3 L = light->Owner().Rotation() * engine::Vec3(0.f, 0.f, 1.f);
        light->orthographicSize = std::abs(L.y) / glm::length(L) * (farGround - nearGround) / 1.8f;
        lightOffset = L * -12.f;
    }
    Place();
}

void CameraController::LateUpdate() {
    Reframe(false);
}

engine::Vec3 CameraController::Center() const {
    const engine::Vec3 c = camera ? camera->Owner().LocalPosition() : engine::Vec3(0.f);
    return {c.x, 0.f, c.z + zOffset};
}

void CameraController::KeepInView(const Node* node) {
    if (!node) {
        overview = false;
        return;
    }
    if (keepAround_ > 0.f) return;
    // Every node reachable from the first one the leader waits at: the whole level.
    std::vector<const Node*> frontier{node};
    std::set<const Node*> seen{node};
    float longest = 0.f;
    while (!frontier.empty()) {
        const Node* n = frontier.back();
        frontier.pop_back();
        for (const Choice& choice : n->choices) {
            longest = std::max(longest, std::abs(choice.target->pos.y - n->pos.y));
            if (seen.insert(choice.target).second) frontier.push_back(choice.target);
        }
    }
    keepAround_ = longest + kKeptMargin;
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
    lookAt.z = std::clamp(lookAt.z, miny, maxy);
    lookAt.x = (minx + maxx) / 2.f;
    if (camera) camera->Owner().SetLocalPosition(lookAt + cameraOffset);
    if (light) light->Owner().SetLocalPosition(Center() + lightOffset);
}

}  // namespace Orvo
