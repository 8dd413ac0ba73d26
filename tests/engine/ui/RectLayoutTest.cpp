#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CoversView.h"

using namespace engine;

namespace {

class RectLayout : public UiFixture {};

// The canvas keeps the whole 1080 x 1920 reference on screen and widens or heightens to the
// window's shape; elements anchored to a corner stay in that corner.
TEST_F(RectLayout, ElementsFollowTheWindowAtTwoSizes) {
    SceneObject& corner = engine.world.CreateObject("Coins", &canvasObject);
    auto& c = corner.AddComponent<RectTransform>();
    c.Place({1.f, 1.f}, {300.f, 100.f}, {-40.f, -50.f});
    SceneObject& bar = engine.world.CreateObject("Bar", &canvasObject);
    auto& b = bar.AddComponent<RectTransform>();
    b.Stretch(20.f);
    b.anchorMax.y = 0.f;  // a strip along the bottom, 20 from each side
    b.sizeDelta.y = 200.f;
    b.pivot = {0.5f, 0.f};
    b.SetAnchoredPosition({0.f, 20.f});

    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvas;
        UiRect cornerOnScreen;
        float barWidthOnScreen;
    };
    const Case cases[] = {
        {{540.f, 960.f}, 0.5f, {1080.f, 1920.f}, {{370.f, 885.f}, {520.f, 935.f}}, 520.f},
        {{1280.f, 720.f},
         0.375f,
         {1280.f / 0.375f, 1920.f},
         {{1280.f - 127.5f, 663.75f}, {1265.f, 701.25f}},
         1265.f},
    };
    for (const Case& k : cases) {
        engine.input.SetScreen(k.screen, 160.f);
        const Canvas& canvas = *canvasObject.GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), k.scale);
        EXPECT_NEAR(canvas.Size().x, k.canvas.x, 0.01f);
        EXPECT_NEAR(canvas.Size().y, k.canvas.y, 0.01f);
        const UiRect r = c.ScreenRect();
        EXPECT_NEAR(r.min.x, k.cornerOnScreen.min.x, 0.01f);
        EXPECT_NEAR(r.min.y, k.cornerOnScreen.min.y, 0.01f);
        EXPECT_NEAR(r.max.x, k.cornerOnScreen.max.x, 0.01f);
        EXPECT_NEAR(r.max.y, k.cornerOnScreen.max.y, 0.01f);
        EXPECT_NEAR(b.ScreenRect().Size().x, k.barWidthOnScreen, 0.01f);
        EXPECT_NEAR(b.ScreenRect().min.y, 20.f * k.scale, 0.01f);
        EXPECT_NEAR(b.CanvasRect().Size().y, 200.f, 0.01f);
    }
}

TEST_F(RectLayout, ChildrenAnchorToTheirParentsRectangle) {
    SceneObject& parent = Panel("Parent", {540.f, 960.f}, {800.f, 400.f});  // 140..940 x 760..1160
    SceneObject& child = engine.world.CreateObject("Child", &parent);
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = {0.5f, 0.f};
    rt.anchorMax = {1.f, 1.f};  // the right half of the parent
    rt.sizeDelta = {-20.f, -20.f};
    rt.pivot = {1.f, 1.f};  // the 20 units come off the sides away from the pivot
    const UiRect r = rt.CanvasRect();
    EXPECT_NEAR(r.min.x, 560.f, 0.01f);
    EXPECT_NEAR(r.max.x, 940.f, 0.01f);
    EXPECT_NEAR(r.min.y, 780.f, 0.01f);
    EXPECT_NEAR(r.max.y, 1160.f, 0.01f);
    // The parent's scale (about its pivot, the centre) carries the child along.
    parent.SetLocalScale({0.5f, 0.5f, 1.f});
    EXPECT_NEAR(rt.CanvasRect().max.x, 540.f + 200.f, 0.01f);
}

}  // namespace

namespace {

class SafeAreaLayout : public UiFixture {};

// Under a notch and a home bar the canvas lays out inside the insets, and scales to what is left;
// a backdrop still spans the whole screen; the play area leaves out what covers the view.
TEST_F(SafeAreaLayout, ControlsKeepInsideTheInsetsAndBackdropsSpanTheScreen) {
    engine.input.SetScreen({390.f, 844.f}, 160.f);
    engine.input.SetSafeAreaInsets({0.f, 47.f, 0.f, 34.f});  // left, top, right, bottom
    SceneObject& corner = engine.world.CreateObject("Panel", &canvasObject);
    auto& c = corner.AddComponent<RectTransform>();
    c.Place({0.f, 1.f}, {200.f, 100.f});
    corner.AddComponent<CoversView>();
    SceneObject& dim = engine.world.CreateObject("Dim", &canvasObject);
    dim.AddComponent<RectTransform>().fullScreen = true;

    const float scale = std::min(390.f / 1080.f, (844.f - 81.f) / 1920.f);
    EXPECT_FLOAT_EQ(canvasObject.GetComponent<Canvas>()->ScaleFactor(), scale);
    const UiRect panel = c.ScreenRect();  // y up
    EXPECT_NEAR(panel.max.y, 844.f - 47.f, 0.01f);
    EXPECT_NEAR(panel.min.x, 0.f, 0.01f);
    const UiRect backdrop = dim.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(backdrop.min.y, 0.f, 0.01f);
    EXPECT_NEAR(backdrop.max.y, 844.f, 0.01f);
    const UiRect play = PlayArea(engine.world);
    EXPECT_NEAR(play.max.y, panel.min.y, 0.01f);
    EXPECT_NEAR(play.min.y, 34.f, 0.01f);
}

}  // namespace
