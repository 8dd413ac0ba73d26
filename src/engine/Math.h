// Shared value types and the rotation conventions every layer uses.
//
// World space: +x right, +y up (height), +z forward. A level point (x, y) is the scene position
// (x, 0, y). Euler angles are degrees, applied about z, then x, then y, so a yaw of +90 degrees
// turns +x into -z.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

// Rotation from Euler angles in degrees (z, then x, then y).
Quat QuatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), of a rotation; the inverse of QuatFromEuler.
Vec3 EulerFromQuat(Quat q);
// Rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, Vec3 axis);

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
// From `p` to the nearest point of the segment a-b (a point when a == b).
inline float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float t = Clamp01(glm::dot(p - a, ab) / glm::max(glm::dot(ab, ab), 1e-6f));
    return glm::distance(p, a + ab * t);
}

}  // namespace engine
