/*
 * Checks how a camera maps between screen pixels and world points, which boxes it can see and
 * which camera counts as the main one. The parameterised tests send points through the mapping for
 * both projections, with turned views and partial viewports. The plain tests use simple placements
 * whose results can be worked out by hand. The screen size comes from the engine's input, so tests
 * that depend on pixels set it first.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include "engine/Engine.h"

#include "engine/render/Camera.h"

namespace engine {
namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    Vec3 position;
    Vec3 euler;
    // Fractions of the screen as x, y, width and height: {0.25, 0.1, 0.5, 0.6} on 540 x 960 pixels
    // is an area of 270 x 576 at (135, 96).
    Vec4 rect;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {
protected:
    Engine engine{{.seed = 1}};
    // Sets both the orthographic size and the field of view, so a case picks its projection with
    // the flag alone.
    Camera& Make(const CameraCase& c) {
        engine.input.SetScreen({540.f, 960.f}, 96.f);
        SceneObject& o = engine.world.CreateObject("Camera");
        o.SetLocalPosition(c.position);
        o.SetLocalEulerAngles(c.euler);
        Camera& cam = o.AddComponent<Camera>();
        cam.orthographic = c.orthographic;
        cam.orthographicSize = 6.f;
        cam.fieldOfView = 45.f;
        cam.rect = c.rect;
        return cam;
    }
};

TEST_P(CameraRoundTrip, ScreenToWorldAndBackLandsOnTheSamePixel) {
    Camera& cam = Make(GetParam());
    const Vec4 r = cam.PixelRect();
    for (Vec2 f : {Vec2(0.5f, 0.5f), Vec2(0.1f, 0.9f), Vec2(0.95f, 0.05f)}) {
        for (float depth : {1.f, 7.5f, 40.f}) {
            // f is a fraction of the camera's own viewport, which keeps the test pixels inside it
            // even when it covers part of the screen. The depth goes in as z and must come back as
            // z.
            const Vec3 screen(r.x + f.x * r.z, r.y + f.y * r.w, depth);
            const Vec3 world = cam.ScreenToWorldPoint(screen);
            const Vec3 back = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, 0.01f);
            EXPECT_NEAR(back.y, screen.y, 0.01f);
            EXPECT_NEAR(back.z, depth, 1e-3f);
        }
    }
}

TEST_P(CameraRoundTrip, RayThroughAPixelPassesThroughItsWorldPoints) {
    Camera& cam = Make(GetParam());
    const Vec2 pixel = Vec2(cam.PixelRect()) + Vec2(cam.PixelRect().z, cam.PixelRect().w) * Vec2(0.3f, 0.7f);
    const Ray ray = cam.ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
    const Vec3 far = cam.ScreenToWorldPoint({pixel.x, pixel.y, 20.f});
    // Measured from the ray's own origin, so it does not matter where along the line the ray
    // starts. A dot product of two unit vectors near 1 means they point the same way.
    const Vec3 toFar = glm::normalize(far - ray.origin);
    EXPECT_NEAR(glm::dot(toFar, ray.direction), 1.f, 1e-4f);
}

// The last argument names each test after its case; GoogleTest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(
        CameraCase{"Perspective", false, {0, 10, -10}, {45, 0, 0}, {0, 0, 1, 1}},
        CameraCase{
            "PerspectiveTurnedWithViewport", false, {3, 4, 1}, {20, 130, 10}, {0.25f, 0.1f, 0.5f, 0.6f}},
        CameraCase{"Orthographic", true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}},
        CameraCase{"OrthographicTilted", true, {-2, 8, -6}, {35, -30, 0}, {0, 0.5f, 1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, SeesPlusXToTheRightAndTheOriginInTheMiddleFromBehindAndAbove) {
    Engine engine({.seed = 1});
    engine.input.SetScreen({540.f, 960.f}, 96.f);
    SceneObject& o = engine.world.CreateObject("Camera");
    o.SetLocalPosition({0, 10, -10});
    o.SetLocalEulerAngles({45, 0, 0});
    Camera& cam = o.AddComponent<Camera>();
    // Ten up and ten back with a tilt of 45 degrees aims straight at the origin. It therefore
    // lands in the middle of the screen, at (270, 480), and its depth is the full distance, the
    // root of 10 x 10 + 10 x 10.
    const Vec3 origin = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(origin.x, 270.f, 0.01f);
    EXPECT_NEAR(origin.y, 480.f, 0.01f);
    EXPECT_NEAR(origin.z, std::sqrt(200.f), 1e-3f);
    EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}).x, origin.x + 1.f);
    EXPECT_GT(cam.WorldToScreenPoint({0, 0, 1}).y, origin.y + 1.f);  // farther is higher up
    // Inside the clip volume the projected depth grows with distance.
    const Vec4 nearClip = cam.ViewProjectionMatrix() * Vec4(0, 0, 0, 1);
    const Vec4 farClip = cam.ViewProjectionMatrix() * Vec4(0, 0, 5, 1);
    // Clip coordinates become comparable depths only after the division by w.
    EXPECT_LT(nearClip.z / nearClip.w, farClip.z / farClip.w);
}

TEST(Camera, CanSeeABoxUnlessItLiesWhollyOutsideTheView) {
    Engine engine({.seed = 1});
    engine.input.SetScreen({540.f, 960.f}, 96.f);
    for (bool orthographic : {false, true}) {
        SceneObject& o = engine.world.CreateObject("Camera");
        o.SetLocalPosition({0, 10, -10});
        o.SetLocalEulerAngles({45, 0, 0});
        Camera& cam = o.AddComponent<Camera>();
        cam.orthographic = orthographic;
        cam.farClipPlane = 100.f;
        const Bounds unit{Vec3(-0.5f), Vec3(0.5f)};
        auto at = [](Vec3 p) { return glm::translate(Mat4(1.f), p); };
        EXPECT_TRUE(cam.CanSee(unit, at({0, 0, 0})));
        EXPECT_FALSE(cam.CanSee(unit, at({0, 0, -30})));  // behind the camera
        EXPECT_FALSE(cam.CanSee(unit, at({60, 0, 0})));   // far to the side
        EXPECT_FALSE(cam.CanSee(unit, at({0, 0, 200})));  // past the far plane
        // A long piece whose centre is off screen but which reaches into the view.
        EXPECT_TRUE(cam.CanSee({Vec3(-40, -0.1f, -0.1f), Vec3(40, 0.1f, 0.1f)}, at({30, 0, 0})));
        engine.world.Destroy(o);
        // Frees this camera before the next pass makes its own, so the passes do not overlap.
        engine.world.FlushDestroyed();
    }
}

TEST(Camera, MainIsTheLowestDepthCameraDrawingToTheScreen) {
    Engine engine({.seed = 1});
    Camera& a = engine.world.CreateObject("A").AddComponent<Camera>();
    Camera& b = engine.world.CreateObject("B").AddComponent<Camera>();
    a.depth = 2.f;
    b.depth = 1.f;
    // Both cameras are enabled, and b wins with depth 1 against 2 although it was made second.
    EXPECT_EQ(Camera::Main(), &b);
    // A disabled camera is passed over, whatever its depth.
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &a);
}

}  // namespace
}  // namespace engine
