#include "gameplay/CameraController.h"

#include <algorithm>
#include <cmath>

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

CameraController::Framing CameraController::Wanted() {
    const engine::Vec2 screen = engine::Engine::Current().input.ScreenSize();
    const engine::UiRect area = engine::PlayArea(GetWorld());  // y up
    frame_.window = screen;
    frame_.playArea = {area.min.x, screen.y - area.max.y, area.Size().x, area.Size().y};
    if (camera) frame_.lens = {camera->Owner().LocalEulerAngles().x, camera->fieldOfView};
    float keepDepth = 0.f;
    if (keep_) keepDepth = keep_->y - keep_->x;
    const ViewPlacement p =
        overview ? PlaceWhole(ground_, frame_) : PlaceReadable(ground_, frame_, keepDepth);
    return {p.distance, p.minLookZ, p.maxLookZ, LensShift(frame_)};
}

void CameraController::Reframe(bool snap) {
    if (!sized_) return;
    const Framing wanted = Wanted();
    const float dt = engine::Engine::Current().time.SmoothDeltaTime();
    const float f = snap ? 1.f : 1.f - std::exp(-kReframeRate * dt);
    framing_.distance += (wanted.distance - framing_.distance) * f;
    framing_.minLookZ += (wanted.minLookZ - framing_.minLookZ) * f;
    framing_.maxLookZ += (wanted.maxLookZ - framing_.maxLookZ) * f;
    framing_.lensShift += (wanted.lensShift - framing_.lensShift) * f;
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
        keep_.reset();
        overview = false;  // the leader is off: play has begun
        return;
    }
    engine::Vec2 span{node->pos.y, node->pos.y};
    for (const Choice& choice : node->choices) {
        span.x = std::min(span.x, choice.target->pos.y);
        span.y = std::max(span.y, choice.target->pos.y);
    }
    keep_ = span + engine::Vec2(-kKeptMargin, kKeptMargin);
}

bool CameraController::Chase(engine::Vec3 target) {
    // While the leader waits, the nearest look-at depth that keeps its neighbours in view.
    if (keep_) {
        const engine::Vec2 ahead = PlayAreaGroundAhead(frame_) * framing_.distance;
        const float lo = keep_->y - ahead.y, hi = keep_->x - ahead.x;
        target.z = lo <= hi ? std::clamp(target.z, lo, hi) : 0.5f * (lo + hi);
    }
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
