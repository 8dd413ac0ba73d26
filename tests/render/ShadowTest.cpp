/*
 * Renders a box above flat ground with a light camera and a view camera, then checks the published
 * shadow values and the shade on the ground. Build sets up the scene in the test's own engine and
 * keeps pointers to the components the tests ask about. One test compares FrameGlobals before and
 * after a single render; the other renders once to publish the map and again to draw with it, then
 * compares two ground pixels.
 */
#include <GLES3/gl3.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameGlobals.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShadowCaster.h"
#include "render/GlFixture.h"

namespace engine {
namespace {

class ShadowTest : public GlFixture {
protected:
    void Build(Engine& engine) {
        // Matches the fixture's 270 by 480 window, so that WorldToScreenPoint gives coordinates
        // glReadPixels can use.
        engine.input.SetScreen({270.f, 480.f}, 96.f);
        auto ground = std::make_shared<Mesh>(), box = std::make_shared<Mesh>();
        MeshBuilder(*ground).Box({0, -0.05f, 0}, {30, 0.1f, 30});
        MeshBuilder(*box).Box({0, 0, 0}, {1, 1, 1});
        auto white = std::make_shared<Material>("Grey", Color(0.5f, 0.5f, 0.5f, 1.f));
        auto& g = engine.world.CreateObject("Ground").AddComponent<MeshRenderer>();
        g.mesh = ground;
        g.SetSharedMaterial(white);
        SceneObject& blocker = engine.world.CreateObject("Box");
        blocker.SetLocalPosition({0, 2, 0});
        auto& b = blocker.AddComponent<MeshRenderer>();
        b.mesh = box;
        b.SetSharedMaterial(white);

        SceneObject& sun = engine.world.CreateObject("Light");
        sun.SetLocalEulerAngles({60, 30, 0});
        // Backs the light ten units off along its own direction, so it aims at the origin with box
        // and ground inside its range.
        sun.SetLocalPosition(-sun.Forward() * 10.f);
        light = &sun.AddComponent<Camera>();
        light->orthographic = true;
        light->orthographicSize = 6.f;
        light->farClipPlane = 25.f;  // the bias is in depth units: a tight range keeps it small
        light->depth = -1.f;
        caster = &sun.AddComponent<ShadowCaster>();

        SceneObject& eye = engine.world.CreateObject("View");
        eye.SetLocalPosition({0, 20, 0});
        eye.SetLocalEulerAngles({90, 0, 0});
        view = &eye.AddComponent<Camera>();
        view->orthographic = true;
        view->orthographicSize = 6.f;
        engine.Step(1.f / 60.f);
    }

    // Takes a world point and hides the fixture header's PixelAt(int, int) inside this class.
    // Build must have set `view` first.
    Color PixelAt(Vec3 world) {
        const Vec3 p = view->WorldToScreenPoint(world);
        unsigned char rgba[4] = {};
        glReadPixels(GLint(p.x), GLint(p.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return Color(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.f;
    }

    // These point at components of the engine a test creates, so they hold only while that engine
    // lives.
    Camera* light = nullptr;
    Camera* view = nullptr;
    ShadowCaster* caster = nullptr;
};

TEST_F(ShadowTest, TheLightCameraPublishesTheShadowValuesAfterItRenders) {
    Engine engine({.seed = 1});
    Build(engine);
    const FrameGlobals& frame = engine.state.Get<FrameGlobals>();
    EXPECT_FALSE(frame.shadowMap);  // nothing before the first render
    ASSERT_TRUE(caster->depthTarget);
    EXPECT_EQ(caster->depthTarget->Width(), 512);
    EXPECT_EQ(caster->depthTarget->Height(), 1024);
    EXPECT_EQ(caster->depthTarget->Format(), RenderTextureFormat::Depth);
    EXPECT_EQ(light->ReplacementShader(), &Shader::Depth());

    TextureCache textures;
    RenderSystem renderer(engine, textures);
    renderer.Render(engine.world, {270.f, 480.f});

    EXPECT_EQ(frame.shadowMap, caster->depthTarget);
    // Applied right to left: world to light space, to clip space, then from -1..1 to 0..1, so a
    // clip x of 0 lands at 0.5.
    const Mat4 expected = ShadowCaster::Bias() * light->ProjectionMatrix() * light->WorldToCameraMatrix();
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(frame.shadowMatrix[c][r], expected[c][r], 1e-5f);
    }
    // The matrix maps what the light sees into texture space: its centre to (0.5, 0.5).
    const Vec4 centre =
        frame.shadowMatrix * Vec4(light->Owner().Position() + light->Owner().Forward() * 10.f, 1.f);
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(frame.shadowBias, 0.005f);
    EXPECT_FLOAT_EQ(frame.oneMinusShadowStrength, 0.75f);
    EXPECT_EQ(renderer.LastFrame().cameras, 2);
}

TEST_F(ShadowTest, GroundBehindABoxFromTheLightIsDarker) {
    Engine engine({.seed = 1});
    Build(engine);
    TextureCache textures;
    RenderSystem renderer(engine, textures);
    renderer.Render(engine.world, {270.f, 480.f});  // publishes the shadow map
    renderer.Render(engine.world, {270.f, 480.f});  // draws with it
    const Vec3 d = light->Owner().Forward();
    // Follows the light from the box centre down to y = 0. At a pitch of 60 degrees d.y is about
    // -0.87, so the path is 2.31 long and ends 1.15 to the side, where the box does not cover it
    // from above.
    const Vec3 shadow = Vec3(0, 2, 0) + d * (2.f / -d.y);
    const Color inShadow = PixelAt(shadow), open = PixelAt({-3, 0, -5});
    EXPECT_LT(inShadow.g, open.g * 0.85f) << "shadow " << inShadow.g << " open " << open.g;
    // A black pixel would pass the check above, so the shadowed ground must also keep some light.
    EXPECT_GT(inShadow.g, 0.1f);
}

}  // namespace
}  // namespace engine
