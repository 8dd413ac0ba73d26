/*
 * Turns each render of its camera into global shader values. Prepare finds the camera, gives it a
 * depth target and connects Publish to postRender; OnDisable cuts that link and withdraws the
 * texture.
 */
#include "engine/render/ShadowCaster.h"

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

// Maps clip -1 to 0, 0 to 0.5 and 1 to 1.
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
    const Shader::TextureValue* published = Shader::GetGlobalTexture("_ShadowTex");
    const auto* mine = published ? std::get_if<std::shared_ptr<RenderTexture>>(published) : nullptr;
    // Only its own target is withdrawn; one that another caster has published since stays.
    if (mine && *mine && *mine == depthTarget)
        Shader::SetGlobalTexture("_ShadowTex", std::shared_ptr<RenderTexture>());
}

void ShadowCaster::Prepare() {
    if (!cam) {
        cam = Owner().GetComponent<Camera>();
        if (!cam) return;
        cam->SetReplacementShader(shader ? shader : &Shader::Depth());
    }
    // A target that already has the right size is kept when this runs again.
    if (!depthTarget || depthTarget->Width() != kWidth || depthTarget->Height() != kHeight) {
        depthTarget = std::make_shared<RenderTexture>(kWidth, kHeight, 16, RenderTextureFormat::Depth);
        cam->targetTexture = depthTarget;
    }
    rendered_ = cam->postRender.Connect([this](Camera& c) { Publish(c); });
}

void ShadowCaster::Publish(Camera& camera) {
    if (!IsActiveAndEnabled()) return;
    // Applied right to left: world to camera, to clip, to texture space.
    const Mat4 shadowMatrix = Bias() * camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    Shader::SetGlobalMatrix("_ShadowMatrix", shadowMatrix);
    Shader::SetGlobalTexture("_ShadowTex", depthTarget);
    Shader::SetGlobalFloat("_ShadowBias", shadowBias);
    // Strength 0.5 gives 0.75, and full strength gives 0.5, so a shadow keeps at least half the
    // light for strengths up to 1.
    Shader::SetGlobalFloat("_OneMinusShadowStrength", 1.f - 0.5f * shadowStrength);
}

}  // namespace engine
