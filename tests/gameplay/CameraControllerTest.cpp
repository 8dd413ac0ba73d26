// The camera's bounds and its chase step.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "gameplay/CameraController.h"

namespace Orvo {
namespace {

using engine::Vec3;

class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() : engine({.dataFolder = dir.Path(), .seed = 1}) {
        engine::SceneObject& rig = engine.world.CreateObject("Rig");
        engine::SceneObject& view = engine.world.CreateObject("Camera", &rig);
        // 12 up and 8.4 back matches the 55 degree pitch (12 / 8.4 is about tan 55), so the camera
        // looks at the rig's origin.
        view.SetLocalPosition({0.f, 12.f, -8.4f});
        view.SetLocalEulerAngles({55.f, 0.f, 0.f});
        lens = &view.AddComponent<engine::Camera>();
        lens->fieldOfView = 40.f;
        engine::SceneObject& light = engine.world.CreateObject("Light", &rig);
        light.SetLocalEulerAngles({90.f, 0.f, 0.f});
        lightLens = &light.AddComponent<engine::Camera>();
        lightLens->orthographic = true;
        camera = &rig.AddComponent<CameraController>();
        camera->camera = lens;
        camera->light = lightLens;
        camera->Awake();
        engine.Step(1.f / 60.f);  // smoothed frame time 1/60 s
    }

    ::test::TempFolder dir;
    // Declared after dir because its data folder is dir's path; it is also destroyed first.
    engine::Engine engine;
    CameraController* camera = nullptr;
    engine::Camera* lens = nullptr;
    engine::Camera* lightLens = nullptr;
};

TEST_F(CameraControllerTest, SetRageSizesTheViewToTheLevelWidth) {
    const Vec3 direction = glm::normalize(camera->cameraOffset);
    // The arguments are left, near, right and far. The bounds are drawn in by 2 on the left, right
    // and far sides and by 3 on the near one: -2 becomes 0, 0 becomes 3, 6 becomes 4 and 20
    // becomes 18.
    camera->SetRage(-2.f, 0.f, 6.f, 20.f);
    EXPECT_FLOAT_EQ(camera->minx, 0.f);
    EXPECT_FLOAT_EQ(camera->miny, 3.f);
    EXPECT_FLOAT_EQ(camera->maxx, 4.f);
    EXPECT_FLOAT_EQ(camera->maxy, 18.f);
    // Width 8 plus a unit each side fills a 540 x 960 view with a 40 degree vertical field.
    const float distance = 10.f / (540.f / 960.f * std::tan(20.f * engine::kDegToRad)) * 0.5f;
    // About 24.4 units. Only the length of the offset may change; its direction has to match the
    // one saved before the call.
    EXPECT_NEAR(glm::length(camera->cameraOffset), distance, 1e-3f);
    EXPECT_NEAR(glm::dot(glm::normalize(camera->cameraOffset), direction), 1.f, 1e-5f);
    // Pitch 55, field 40: the view meets the ground 15 and 55 degrees off the vertical.
    const float h = camera->cameraOffset.y;
    // The angles are 90 - 55 - 20 = 15 for the lower edge of the view and 90 - 55 + 20 = 55 for
    // the upper one.
    const float nearGround = h * std::tan(15.f * engine::kDegToRad);
    const float farGround = h * std::tan(55.f * engine::kDegToRad);
    EXPECT_NEAR(camera->zOffset, (nearGround + farGround) / 2.f, 1e-3f);
    // A light looking straight down covers that stretch, from 12 units above.
    EXPECT_NEAR(lightLens->orthographicSize, (farGround - nearGround) / 1.8f, 1e-3f);
    EXPECT_NEAR(camera->lightOffset.y, 12.f, 1e-4f);
}

TEST_F(CameraControllerTest, ChaseArrivesOnlyWithinOneStep) {
    // Bounds this wide keep clamping out of the way, so only the step length limits the movement.
    camera->SetRage(-100.f, -100.f, 100.f, 100.f);
    const float step = camera->SPEED * engine.time.SmoothDeltaTime();  // 7 x 1/60
    EXPECT_FALSE(camera->Chase(Vec3(0.f, 0.f, step)));                 // equal is not yet there
    EXPECT_NEAR(camera->lookAt.z, step, 1e-6f);
    // Only 0.05 is left, less than the step of about 0.117, so the camera lands exactly on the
    // target.
    EXPECT_TRUE(camera->Chase(Vec3(0.f, 0.f, step + 0.05f)));
    EXPECT_FLOAT_EQ(camera->lookAt.z, step + 0.05f);
    EXPECT_EQ(camera->Camera()->Owner().LocalPosition(), camera->lookAt + camera->cameraOffset);
    // The light is placed from Center(), while the camera is placed from lookAt.
    EXPECT_EQ(camera->light->Owner().LocalPosition(), camera->Center() + camera->lightOffset);
}

TEST_F(CameraControllerTest, ChaseStaysInsideTheBoundsAndNeverMovesSideways) {
    camera->SetRage(0.f, 0.f, 10.f, 4.f);  // less than 5 deep: miny 3 lies above maxy 2
    // 200 calls cover about 23 units, ample to reach any bound here. x stays at 5, the middle of 0
    // to 10, whatever the target's x; on z the crossed bounds settle on maxy, 2, from either
    // direction.
    for (int i = 0; i < 200; ++i) camera->Chase(Vec3(-30.f, 0.f, -30.f));
    EXPECT_FLOAT_EQ(camera->lookAt.x, 5.f);
    EXPECT_FLOAT_EQ(camera->lookAt.z, 2.f);
    for (int i = 0; i < 200; ++i) camera->Chase(Vec3(30.f, 0.f, 30.f));
    EXPECT_FLOAT_EQ(camera->lookAt.x, 5.f);
    EXPECT_FLOAT_EQ(camera->lookAt.z, 2.f);
}

TEST_F(CameraControllerTest, SpeedIsFixedWhenTheControllerIsMade) {
    // The controller already exists, so the new speed must not alter its chase step.
    Config::SetAnimalsSpeed(10.f);
    EXPECT_FLOAT_EQ(camera->SPEED, 7.f);
}

}  // namespace
}  // namespace Orvo
