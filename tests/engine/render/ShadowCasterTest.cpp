#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameGlobals.h"
#include "engine/render/ShadowCaster.h"

namespace engine {
namespace {

TEST(ShadowCaster, ItsShadowMapGoesWithIt) {
    Engine engine({.seed = 1});
    SceneObject& light = engine.world.CreateObject("Light");
    Camera& camera = light.AddComponent<Camera>();
    light.AddComponent<ShadowCaster>();
    engine.Step(1.f / 60.f);
    camera.postRender.Emit(camera);  // as the render system does once the light's camera has drawn
    EXPECT_TRUE(engine.state.Get<FrameGlobals>().shadowMap);
    engine.world.Destroy(light);
    engine.world.FlushDestroyed();
    EXPECT_FALSE(engine.state.Get<FrameGlobals>().shadowMap);  // a scene drawn next shows no stale shadows
}

}  // namespace
}  // namespace engine
