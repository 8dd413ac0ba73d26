/*
 * Sets up a camera to render depth into a texture and hooks into the end of its render to publish
 * the result. Prepare finds the camera, makes the target and connects Publish, which then fills
 * the FrameGlobals. OnDisable undoes the publishing.
 */
#include "engine/render/ShadowCaster.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameGlobals.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

// Maps clip -1 to 0 and clip 1 to 1 on each axis, as 0.5 * -1 + 0.5 = 0.
const Mat4& ShadowCaster::Bias() {
    // glm is column major: the last column holds the offsets.
    static const Mat4 bias(0.5f, 0.f, 0.f, 0.f,  //
                           0.f, 0.5f, 0.f, 0.f,  //
                           0.f, 0.f, 0.5f, 0.f,  //
                           0.5f, 0.5f, 0.5f, 1.f);
    return bias;
}

void ShadowCaster::OnEnable() {
    Prepare();
}

void ShadowCaster::OnDisable() {
    rendered_.Reset();
    // The next scene (the level editor after play) must not draw this one's last shadows.
    FrameGlobals* frame = Engine::Current().state.Find<FrameGlobals>();  // none: nothing was drawn
    // Clears the map only if it is this caster's own; another caster may have published since.
    if (frame && frame->shadowMap && frame->shadowMap == depthTarget) frame->shadowMap = nullptr;
}

void ShadowCaster::Prepare() {
    if (!cam) {
        cam = Owner().GetComponent<Camera>();
        if (!cam) return;
        cam->SetReplacementShader(shader ? shader : &Shader::Depth());
    }
    if (!depthTarget || depthTarget->Width() != kWidth || depthTarget->Height() != kHeight) {
        depthTarget = std::make_shared<RenderTexture>(kWidth, kHeight, 16, RenderTextureFormat::Depth);
        cam->targetTexture = depthTarget;
    }
    rendered_ = cam->postRender.Connect([this](Camera& c) { Publish(c); });
}

void ShadowCaster::Publish(Camera& camera) {
    if (!IsActiveAndEnabled()) return;
    FrameGlobals& frame = Engine::Current().state.Get<FrameGlobals>();
    // Read right to left: world to camera, to clip, to texture space.
    frame.shadowMatrix = Bias() * camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    frame.shadowMap = depthTarget;
    frame.shadowBias = shadowBias;
    // Strength 0.5 gives 0.75 and strength 1 gives 0.5, so full strength still leaves half.
    frame.oneMinusShadowStrength = 1.f - 0.5f * shadowStrength;
}

}  // namespace engine
