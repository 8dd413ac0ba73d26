#include <gtest/gtest.h>

#include <variant>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowCaster.h"

namespace engine {
namespace {

bool ShadowPublished() {
    const Shader::TextureValue* shadow = Shader::GetGlobalTexture("_ShadowTex");
    return shadow && std::visit([](const auto& texture) { return texture != nullptr; }, *shadow);
}

TEST(ShadowCaster, ItsShadowMapGoesWithIt) {
    Engine engine({.seed = 1});
    Shader::ClearGlobals();
    SceneObject& light = engine.world.CreateObject("Light");
    Camera& camera = light.AddComponent<Camera>();
    light.AddComponent<ShadowCaster>();
    engine.Step(1.f / 60.f);
    camera.postRender.Emit(camera);  // as the render system does once the light's camera has drawn
    EXPECT_TRUE(ShadowPublished());
    engine.world.Destroy(light);
    engine.world.FlushDestroyed();
    EXPECT_FALSE(ShadowPublished());  // a scene drawn next shows no stale shadows
}

}  // namespace
}  // namespace engine
