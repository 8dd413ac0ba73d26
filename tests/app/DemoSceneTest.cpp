#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "platform/HeadlessBackend.h"

namespace app {
namespace {

// Without a display nothing draws, but the scene's cameras, animators and particles still run.
TEST(DemoScene, RunsHeadless) {
    engine::Engine engine({.seed = 2});
    RegisterDemoScene(engine.world);
    engine.world.LoadSceneAsync(kDemoScene, engine::LoadMode::Single);
    platform::HeadlessBackend backend;
    engine.Run(backend, 20);
    EXPECT_TRUE(engine.world.FindObjectOfType<engine::Animator>());
    size_t particles = 0;
    for (auto* p : engine.world.FindObjectsOfType<engine::ParticleSystem>()) particles += p->ParticleCount();
    EXPECT_GT(particles, 0u);
}

}  // namespace
}  // namespace app
