// What every lit draw of a frame reads besides its material: the light, which the render system
// takes from the main light for each camera, and the shadow map with its projection, which a
// shadow caster publishes after its camera renders. The lit shader reads them as
// "_LightDirection", "_LightColor", "_AmbientColor", "_ShadowOn", "_ShadowMatrix", "_ShadowTex",
// "_ShadowBias" and "_OneMinusShadowStrength". One per engine, in its run state, so a test or a
// second game starts with no shadows of an earlier one.
//
//   FrameGlobals& frame = engine.state.Get<FrameGlobals>();
//   frame.shadowMap = depthTarget;
#pragma once

#include <memory>

#include "engine/Math.h"

namespace engine {

class RenderTexture;

struct FrameGlobals {
    Vec4 lightDirection{0.f, -1.f, 0.f, 0.f};  // w is 0
    Color lightColor{0.f};                     // already scaled by the light's intensity
    Color ambientColor{0.f};
    std::shared_ptr<RenderTexture> shadowMap;  // null: nothing is shadowed
    Mat4 shadowMatrix{1.f};                    // world to shadow-map texture space
    float shadowBias = 0.f;
    float oneMinusShadowStrength = 1.f;
};

}  // namespace engine
