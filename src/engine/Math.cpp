#include "engine/Math.h"

#include <cmath>

namespace engine {

namespace {
// glm::angleAxis, with no sine or cosine to work out for a turn of (plus or minus) zero.
Quat TurnAbout(float degrees, Vec3 axis) {
    const float radians = degrees * kDegToRad;
    if (radians == 0.f) return {1.f, axis * (radians * 0.5f)};  // sin(+-0) is +-0: the same bits
    return glm::angleAxis(radians, axis);
}
}  // namespace

Quat QuatFromEuler(Vec3 degrees) {
    const Quat qx = TurnAbout(degrees.x, Vec3(1, 0, 0));
    const Quat qy = TurnAbout(degrees.y, Vec3(0, 1, 0));
    const Quat qz = TurnAbout(degrees.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    if (d >= 360.f - 1e-4f) d = 0.f;
    return d;
}

Vec3 EulerFromQuat(Quat q) {
    // R = Ry * Rx * Rz; element (row 1, column 2) is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sx = -m[2][1];
    float x, y, z;
    if (std::abs(sx) < 0.99999f) {
        x = std::asin(glm::clamp(sx, -1.f, 1.f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

}  // namespace engine
