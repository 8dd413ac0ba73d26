// Makes a camera (usually an orthographic one looking along the light) render scene depth into a
// 512 x 1024 depth texture, and after each of its renders publishes what the lit shader needs to
// draw shadows in the engine's FrameGlobals: "_ShadowMatrix", "_ShadowTex", "_ShadowBias" and
// "_OneMinusShadowStrength".
//
//   auto& light = world.CreateObject("Light Camera").AddComponent<Camera>();
//   light.orthographic = true;
//   light.Owner().AddComponent<ShadowCaster>();
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

class Camera;
class RenderTexture;
class Shader;

class ShadowCaster : public Component {
public:
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 1024;

    float shadowBias = 0.005f;       // depth units
    float shadowStrength = 0.5f;     // 0: no shadow
    const Shader* shader = nullptr;  // null: the engine's depth shader
    Camera* cam = nullptr;           // null: the camera on this object
    std::shared_ptr<RenderTexture> depthTarget;

    // Clip space to texture space: scale 0.5 and offset 0.5 on x, y and z.
    static const Mat4& Bias();

    void OnEnable() override;
    void OnDisable() override;
    // Call after changing the settings above so the camera and target follow them.
    void Prepare();

private:
    void Publish(Camera& camera);

    Connection rendered_;
};

}  // namespace engine
