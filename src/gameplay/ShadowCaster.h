// The shadow pass's settings and the values it publishes to the shaders, as plain data: a depth
// map of 512 x 1024 rendered by the light camera, and the matrix from world space into it.
//
//   Mat4 m = ShadowCaster::ShadowMatrix(light.projection, light.worldToCamera);
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Orvo {

class ShadowCaster : public engine::Component {
public:
    static constexpr int DEPTH_WIDTH = 512;    // pixels
    static constexpr int DEPTH_HEIGHT = 1024;  // pixels
    static constexpr int DEPTH_BITS = 16;

    float shadowBias = 0.005f;
    float shadowStrength = 0.5f;

    // Clip space to texture space: scale 0.5 and offset 0.5 on x, y and z.
    static engine::Mat4 Bias();
    // "_ShadowMatrix": bias x projection x world-to-camera.
    static engine::Mat4 ShadowMatrix(const engine::Mat4& projection, const engine::Mat4& worldToCamera);
    // "_OneMinusShadowStrength".
    float OneMinusShadowStrength() const { return 1.f - 0.5f * shadowStrength; }
};

}  // namespace Orvo
