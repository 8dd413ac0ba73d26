// The world's lists of what the renderer and the UI serve each frame, kept as components come, go,
// turn on and off, so that no frame searches the scene.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(WorldLists, HoldWhatIsEnabledOnActiveObjectsInTheOrderItWasAdded) {
    Engine engine({.seed = 1});
    World& world = engine.world;
    SceneObject& first = world.CreateObject("First");
    SceneObject& second = world.CreateObject("Second");
    auto& late = second.AddComponent<Camera>();
    auto& early = first.AddComponent<Camera>();
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{&late, &early}));

    // Turned off and on again, a camera keeps its place in the order.
    late.SetEnabled(false);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{&early}));
    late.SetEnabled(true);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{&late, &early}));
    early.depth = -1.f;
    EXPECT_EQ(Camera::Main(), &early);

    // Below an inactive object nothing is listed, and all of it is once the object is active.
    SceneObject& child = world.CreateObject("Child", &second);
    auto& renderer = child.AddComponent<MeshRenderer>();
    auto& image = child.AddComponent<Image>();
    second.SetActive(false);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{&early}));
    EXPECT_TRUE(world.Renderers().empty());
    EXPECT_TRUE(world.Graphics().empty());
    second.SetActive(true);
    EXPECT_EQ(world.Renderers(), (std::vector<Renderer*>{&renderer}));
    EXPECT_EQ(world.Graphics(), (std::vector<Graphic*>{&image}));

    // A destroyed light leaves the list with the frame that destroys it.
    SceneObject& sun = world.CreateObject("Sun");
    auto& light = sun.AddComponent<Light>();
    EXPECT_EQ(Light::Main(), &light);
    world.Destroy(sun);
    EXPECT_EQ(Light::Main(), nullptr);  // on its way out, it lights nothing
    engine.Step(1.f / 60.f);
    EXPECT_TRUE(world.Lights().empty());
}

}  // namespace
}  // namespace engine
