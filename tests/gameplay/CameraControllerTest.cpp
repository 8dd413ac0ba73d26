// How the view camera frames a level, follows the leader and keeps what the leader waits on in view.
#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CoversView.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CameraController.h"
#include "level/Edge.h"
#include "level/Node.h"

namespace Orvo {
namespace {

using engine::Vec2;
using engine::Vec3;

class CameraControllerTest : public ::testing::Test {
protected:
    CameraControllerTest() : engine({.dataFolder = dir.Path(), .seed = 1}) {
        engine::SceneObject& rig = engine.world.CreateObject("Rig");
        engine::SceneObject& view = engine.world.CreateObject("Camera", &rig);
        const ViewLens lens;
        view.SetLocalEulerAngles({lens.pitch, 0.f, 0.f});
        eye = &view.AddComponent<engine::Camera>();
        eye->fieldOfView = lens.fieldOfView;
        engine::SceneObject& light = engine.world.CreateObject("Light", &rig);
        light.SetLocalEulerAngles({90.f, 0.f, 0.f});
        engine::Camera& sun = light.AddComponent<engine::Camera>();
        sun.orthographic = true;
        camera = &rig.AddComponent<CameraController>();
        camera->camera = eye;
        camera->light = &sun;
        engine.Step(1.f / 60.f);  // smoothed frame time 1/60 s
    }

    // Where a ground point appears, in window pixels from the top left.
    Vec2 OnScreen(Vec2 level) const {
        const Vec3 p = eye->WorldToScreenPoint({level.x, 0.f, level.y});
        return {p.x, engine.input.ScreenSize().y - p.y};
    }
    bool InPlayArea(Vec2 level) const {
        const PixelRect& a = camera->Frame().playArea;
        const Vec2 p = OnScreen(level);
        return p.x >= a.x - 0.5f && p.x <= a.x + a.w + 0.5f && p.y >= a.y - 0.5f && p.y <= a.y + a.h + 0.5f;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
    }

    ::test::TempFolder dir;
    engine::Engine engine;
    CameraController* camera = nullptr;
    engine::Camera* eye = nullptr;
};

// The engine's projection, lens shift included, puts the ground where the framing's geometry says,
// and a level that fits is shown whole and still.
TEST_F(CameraControllerTest, ALevelThatFitsIsShownWholeAndDoesNotScroll) {
    camera->SetRage(0.f, 0.f, 8.f, 12.f);
    const GroundRect g = GroundOf({0.f, 0.f}, {8.f, 12.f});
    for (Vec2 corner :
         {Vec2(g.minX, g.minZ), Vec2(g.maxX, g.minZ), Vec2(g.minX, g.maxZ), Vec2(g.maxX, g.maxZ)}) {
        EXPECT_TRUE(InPlayArea(corner)) << corner.x << ", " << corner.y;
        const Vec2 expected = ProjectGround(camera->Frame(), {camera->lookAt.x, camera->lookAt.z},
                                            glm::length(camera->cameraOffset), corner);
        EXPECT_NEAR(OnScreen(corner).x, expected.x, 0.5f);
        EXPECT_NEAR(OnScreen(corner).y, expected.y, 0.5f);
    }
    const Vec3 still = eye->Owner().LocalPosition();
    camera->overview = false;
    for (int i = 0; i < 120; ++i) camera->Chase(Vec3(4.f, 0.f, float(i % 2) * 12.f));
    Steps(60);
    EXPECT_NEAR(glm::length(eye->Owner().LocalPosition() - still), 0.f, 1e-3f);
}

// A level too deep to read whole scrolls in depth only, its visible ground never past its ends,
// and the chase step arrives only within one frame's step.
TEST_F(CameraControllerTest, ADeepLevelScrollsInDepthOnlyInsideItsEnds) {
    camera->SetRage(0.f, 0.f, 10.f, 60.f);
    camera->overview = false;
    Steps(600);  // eased into following
    ASSERT_LT(camera->miny, camera->maxy);
    for (int i = 0; i < 400; ++i) camera->Chase(Vec3(-30.f, 0.f, -30.f));
    EXPECT_FLOAT_EQ(camera->lookAt.x, 5.f);
    EXPECT_FLOAT_EQ(camera->lookAt.z, camera->miny);
    EXPECT_TRUE(InPlayArea({0.f, -1.f}));  // the near edge of the ground at the play area's bottom
    EXPECT_FALSE(InPlayArea({5.f, 61.f}));
    for (int i = 0; i < 2000; ++i) camera->Chase(Vec3(30.f, 0.f, 90.f));
    EXPECT_FLOAT_EQ(camera->lookAt.x, 5.f);
    EXPECT_FLOAT_EQ(camera->lookAt.z, camera->maxy);
    EXPECT_TRUE(InPlayArea({10.f, 61.f}));
    EXPECT_FALSE(InPlayArea({5.f, -1.f}));

    const float z = 0.5f * (camera->miny + camera->maxy);
    camera->LookAt({5.f, 0.f, z});
    const float step = camera->SPEED * engine.time.SmoothDeltaTime();  // 7 x 1/60
    EXPECT_FALSE(camera->Chase(Vec3(5.f, 0.f, z + step)));             // equal is not yet there
    EXPECT_NEAR(camera->lookAt.z, z + step, 1e-4f);
    EXPECT_TRUE(camera->Chase(Vec3(5.f, 0.f, z + step + 0.05f)));
    EXPECT_EQ(camera->Camera()->Owner().LocalPosition(), camera->lookAt + camera->cameraOffset);
    EXPECT_EQ(camera->light->Owner().LocalPosition(), camera->Center() + camera->lightOffset);
}

// Waiting at a node, the leader and every node one road away are in view, however far the road.
TEST_F(CameraControllerTest, AWaitingLeaderSeesTheNodesOneRoadAway) {
    camera->SetRage(0.f, 0.f, 10.f, 60.f);
    camera->overview = false;
    Steps(600);
    Node here, ahead, behind;
    here.pos = {5.f, 30.f};
    ahead.pos = {5.f, 52.f};
    behind.pos = {5.f, 14.f};
    Edge forward(here, ahead, 0.f, 0), back(here, behind, 0.f, 0);
    here.choices.emplace_back(here, ahead, forward);
    here.choices.emplace_back(here, behind, back);
    camera->LookAt({5.f, 0.f, 30.f});
    camera->KeepInView(&here);
    for (int i = 0; i < 600; ++i) {
        camera->Chase(Vec3(5.f, 0.f, 30.f));
        engine.Step(1.f / 60.f);
    }
    for (const Node* n : {&here, &ahead, &behind}) EXPECT_TRUE(InPlayArea(n->pos)) << n->pos.y;
    // And it stays put while the leader waits.
    const Vec3 still = eye->Owner().LocalPosition();
    camera->Chase(Vec3(5.f, 0.f, 30.f));
    Steps(30);
    EXPECT_NEAR(glm::length(eye->Owner().LocalPosition() - still), 0.f, 1e-3f);
}

// When the interface takes more of the window, the level moves out from under it, gliding.
TEST_F(CameraControllerTest, TheViewGlidesClearOfTheInterface) {
    camera->SetRage(0.f, 0.f, 8.f, 16.f);
    engine::SceneObject& canvas = engine.world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& panel = engine::CreateUiObject(engine.world, canvas, "Panel");
    panel.GetComponent<engine::RectTransform>()->Place({0.5f, 0.f}, {1080.f, 700.f});
    panel.AddComponent<engine::CoversView>();
    const float before = glm::length(camera->cameraOffset);
    engine.Step(1.f / 60.f);
    const float after = glm::length(camera->cameraOffset);
    EXPECT_GT(after, before);
    EXPECT_LT(after - before, 0.2f * before);  // no jump
    Steps(300);
    EXPECT_FLOAT_EQ(camera->Frame().playArea.h, engine.input.ScreenSize().y - 700.f * 0.5f);
    EXPECT_TRUE(InPlayArea({-1.f, -1.f}));
    EXPECT_TRUE(InPlayArea({9.f, 17.f}));
}

TEST_F(CameraControllerTest, SpeedIsFixedWhenTheControllerIsMade) {
    // The controller already exists, so the new speed must not alter its chase step.
    Config::SetAnimalsSpeed(10.f);
    EXPECT_FLOAT_EQ(camera->SPEED, 7.f);
}

}  // namespace
}  // namespace Orvo
