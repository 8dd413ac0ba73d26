/*
 * Maps points between the world, the viewport and the screen using the owner's pose, the lens
 * settings and the pixel rectangle. World to screen goes through the view and projection matrices;
 * LocalPointAt undoes that by hand for the screen to world calls. In both directions a screen
 * point's z is the distance along the camera's forward axis, not a depth buffer value. Enabled
 * cameras are enlisted with the world, where Main searches for one.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
constexpr Vec2 kFallbackScreen{540.f, 960.f};
}

// Picks the lowest depth among cameras that draw to the screen; on a tie the earlier one in the
// list stays. Null without an engine or a suitable camera.
Camera* Camera::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : Engine::Current().world.Cameras()) {
        if (c->IsDestroying() || c->targetTexture) continue;
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

void Camera::OnEnable() {
    World::Enlist(GetWorld().cameras_, *this);
}

void Camera::OnDisable() {
    World::Delist(GetWorld().cameras_, *this);
}

Vec2 Camera::TargetSize() const {
    if (targetTexture) return {float(targetTexture->Width()), float(targetTexture->Height())};
    if (Engine::HasCurrent()) {
        const Vec2 screen = Engine::Current().input.ScreenSize();
        if (screen.x > 0.f && screen.y > 0.f) return screen;
    }
    return kFallbackScreen;
}

// The rectangle is stored as fractions of the target: {0, 0.5, 1, 0.5} on 540 x 960 gives {0, 480,
// 540, 480}.
Vec4 Camera::PixelRect() const {
    const Vec2 size = TargetSize();
    return {rect.x * size.x, rect.y * size.y, rect.z * size.x, rect.w * size.y};
}

float Camera::Aspect() const {
    const Vec4 r = PixelRect();
    return r.w > 0.f ? r.z / r.w : 1.f;
}

// Divides the size by the height visible at that depth, then scales to pixels. Orthographic
// example: size 1 with orthographicSize 5 on 960 pixels gives 96. At or before the near plane, the
// full view height is returned.
float Camera::PixelsTall(Vec3 world, float size) const {
    const float view = PixelRect().w;
    if (orthographic) return orthographicSize > 0.f ? size / (2.f * orthographicSize) * view : view;
    const float depth = glm::dot(world - Owner().Position(), Owner().Forward());
    if (depth <= nearClipPlane) return view;
    return size / (2.f * depth * std::tan(fieldOfView * kDegToRad * 0.5f)) * view;
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    // The third column multiplies view z, which is minus w here, so the shifts are stored negated.
    Mat4 projection = glm::perspective(fieldOfView * kDegToRad, Aspect(), nearClipPlane, farClipPlane);
    // Clip x and y gain the shift times w, so every point moves by the shift after the divide.
    projection[2][0] = -lensShift.x;
    projection[2][1] = -lensShift.y;
    return projection;
}

Mat4 Camera::WorldToCameraMatrix() const {
    const SceneObject& o = Owner();
    const Mat4 placement = glm::translate(Mat4(1.f), o.Position()) * glm::mat4_cast(o.Rotation());
    // The owner looks along +z but the projection expects -z, so z is flipped last. The owner's
    // scale is left out and cannot distort the view.
    return glm::scale(Mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(placement);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 clip = ViewProjectionMatrix() * Vec4(world, 1.f);
    // Keeps the divide finite for points level with the camera. Behind a perspective camera w is
    // negative and x and y come out mirrored; the negative z tells the caller.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const Vec3 forward = Owner().Forward();
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f,
            glm::dot(world - Owner().Position(), forward)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::LocalPointAt(Vec2 screen, float distance) const {
    const Vec4 r = PixelRect();
    // Pixels become -1..1: x 405 of 540 gives 0.5. An empty rectangle counts as its centre.
    float nx = r.z > 0.f ? (screen.x - r.x) / r.z * 2.f - 1.f : 0.f;
    float ny = r.w > 0.f ? (screen.y - r.y) / r.w * 2.f - 1.f : 0.f;
    if (orthographic) return {nx * orthographicSize * Aspect(), ny * orthographicSize, distance};
    // The projection added the shift after the divide, so it comes off before the lens scaling.
    nx -= lensShift.x;
    ny -= lensShift.y;
    const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    return Vec3(nx * t * Aspect(), ny * t, 1.f) * distance;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return Owner().Position() + Owner().Rotation() * LocalPointAt({screen.x, screen.y}, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 start = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    // Orthographic rays are parallel; perspective rays fan out from the camera, which needs a near
    // plane above zero to give a direction.
    if (orthographic) return {start, Owner().Forward()};
    return {start, glm::normalize(start - Owner().Position())};
}

bool Camera::CanSee(const Bounds& box, const Mat4& localToWorld) const {
    const Mat4 toClip = ViewProjectionMatrix() * localToWorld;
    // Outside when every corner is beyond the same clip plane.
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                          (i & 4) ? box.max.z : box.min.z);
        // Comparing with w avoids a divide, so corners behind the camera need no special case.
        const Vec4 c = toClip * Vec4(corner, 1.f);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (int n : outside) {
        // This errs towards visible: a box outside the view but not wholly beyond one single plane
        // still returns true.
        if (n == 8) return false;
    }
    return true;
}

}  // namespace engine
