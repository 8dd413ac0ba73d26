/*
 * Checks which element a touch lands on and what the controls then do with it. The fixture puts a
 * button inside a panel that fills the canvas; a test changes conditions such as enabling,
 * grouping, stacking, masking or scale, then asks the event system with OverControl or Raycast, or
 * sends a tap and reads the click count. The full-size panel takes touches itself, so tests that
 * expect a miss beside a control first switch its image off or the whole panel inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

using namespace engine;

namespace {

class HitTest : public UiFixture {
protected:
    HitTest() {
        button.AddComponent<Button>();
        clicks = button.GetComponent<Button>()->onClick.Connect([this] { ++clicked; });
    }

    // Covers exactly the 1080 x 1920 canvas, so positions given to its children equal canvas
    // positions.
    SceneObject& group = Panel("Group", {540.f, 960.f}, {1080.f, 1920.f});
    // Spans x 340 to 740 and y 325 to 475. It must stay declared after group, which its
    // initialiser uses as parent.
    SceneObject& button = Panel("Button", {540.f, 400.f}, {400.f, 150.f}, &group);
    int clicked = 0;
    Connection clicks;
};

TEST_F(HitTest, ATouchOnAButtonIsOverAControlAndBesideItIsNot) {
    group.GetComponent<Image>()->SetEnabled(false);  // only the button takes touches
    EXPECT_TRUE(OverControl({540.f, 400.f}));
    EXPECT_TRUE(OverControl({739.f, 474.f}));  // just inside the corner
    // The right edge is 540 + 200 = 740 and the top edge 400 + 75 = 475, so this point and the
    // next lie just outside.
    EXPECT_FALSE(OverControl({742.f, 400.f}));
    EXPECT_FALSE(OverControl({540.f, 480.f}));
    // Game code asks the engine-wide question, which the event system answers.
    EXPECT_TRUE(OverControl({540.f, 400.f}));
    EXPECT_TRUE(engine::IsPointerOverControl(0));
    auto& b = *button.GetComponent<Button>();
    Press({540.f, 400.f});
    EXPECT_EQ(button.GetComponent<Image>()->Tint(), b.pressedColor);
    Release({540.f, 400.f});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(button.GetComponent<Image>()->Tint(), b.highlightedColor);  // the mouse still hovers
    b.SetInteractable(false);
    Tap({540.f, 400.f});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(button.GetComponent<Image>()->Tint(), b.disabledColor);
}

TEST_F(HitTest, ATapFlipsAToggleAndItsCheckFollows) {
    SceneObject& box = Panel("Toggle", {540.f, 1200.f}, {100.f, 100.f}, &group);
    SceneObject& check = Panel("Check", {50.f, 50.f}, {80.f, 80.f}, &box);
    auto& toggle = box.AddComponent<Toggle>();
    toggle.graphic = *check.GetComponent<Image>();
    std::vector<bool> reported;
    Connection c = toggle.onValueChanged.Connect([&](bool on) { reported.push_back(on); });
    Tap({540.f, 1200.f});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetComponent<Image>()->Enabled());
    // The check is now shown and drawn over the middle of the box, so this tap lands on the child
    // and has to reach the toggle on its parent.
    Tap({540.f, 1200.f});
    EXPECT_FALSE(check.GetComponent<Image>()->Enabled());
    toggle.SetIsOn(false);  // no change, no report
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(HitTest, GraphicsThatDoNotTakeTouchesAreNotControls) {
    group.GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(OverControl({100.f, 1800.f}));
    // The flag belongs to the group's own image and is not inherited, so the button inside it is
    // still hit.
    EXPECT_TRUE(OverControl({540.f, 400.f}));
}

TEST_F(HitTest, AnInactiveOrNonBlockingGroupBlocksNothing) {
    auto& g = group.AddComponent<CanvasGroup>();
    g.blocksRaycasts = false;
    EXPECT_FALSE(OverControl({540.f, 400.f}));
    Tap({540.f, 400.f});
    EXPECT_EQ(clicked, 0);

    // Blocking is restored first, so that only the inactive state can explain the next miss.
    g.blocksRaycasts = true;
    group.SetActive(false);
    EXPECT_FALSE(OverControl({540.f, 400.f}));
}

TEST_F(HitTest, ANonInteractableGroupStillCoversTheScreenButItsButtonsDoNotClick) {
    group.AddComponent<CanvasGroup>().interactable = false;
    EXPECT_TRUE(OverControl({540.f, 400.f}));
    Tap({540.f, 400.f});
    EXPECT_EQ(clicked, 0);
    // The button's own flag was not touched; the answer comes from the group above it.
    EXPECT_FALSE(button.GetComponent<Button>()->IsInteractable());
}

TEST_F(HitTest, TheTopmostControlTakesTheTouch) {
    // Lies over the button as its sibling, not its child, so a tap that hits it gives the button
    // no click.
    SceneObject& cover = Panel("Cover", {540.f, 400.f}, {200.f, 200.f}, &group);  // drawn after the button
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 400.f}), &cover);
    Tap({540.f, 400.f});
    EXPECT_EQ(clicked, 0);

    cover.SetAsFirstSibling();  // now under the button
    Tap({540.f, 400.f});
    EXPECT_EQ(clicked, 1);

    // A later canvas with a higher sorting order lies above the whole first one.
    SceneObject& popup = engine.world.CreateObject("Popup");
    popup.AddComponent<Canvas>().sortingOrder = 5;
    Panel("Shield", {540.f, 960.f}, {1080.f, 1920.f}, &popup);
    // With 10 against 5 the first canvas wins, although the popup was made later and its shield
    // fills the screen.
    canvasObject.GetComponent<Canvas>()->sortingOrder = 10;
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 400.f}), &button);
}

TEST_F(HitTest, MaskedContentIsNotHitOutsideItsViewport) {
    SceneObject& viewport = Panel("Viewport", {540.f, 1500.f}, {400.f, 200.f});
    // Neither the viewport's own image nor the full-size group may catch the second ray, or it
    // would not return null.
    viewport.GetComponent<Image>()->raycastTarget = false;
    viewport.AddComponent<RectMask>();
    group.SetActive(false);
    // Spans y 1200 to 1800 while the viewport shows only 1400 to 1600, so y 1350 is on the row but
    // masked away.
    SceneObject& row = Panel("Row", {200.f, 100.f}, {400.f, 600.f}, &viewport);  // sticks out above and below
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 1500.f}), &row);
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 1350.f}), nullptr);
}

TEST_F(HitTest, AScaledAndRotatedButtonIsHitWhereItIsDrawn) {
    button.SetLocalScale({0.5f, 0.5f, 1.f});  // now 200 x 75 about its centre
    group.GetComponent<Image>()->SetEnabled(false);
    EXPECT_TRUE(OverControl({630.f, 400.f}));
    // The half-size button ends at x 640; at full size it would reach 740 and this point would
    // hit.
    EXPECT_FALSE(OverControl({660.f, 400.f}));
    button.SetLocalEulerAngles({0.f, 0.f, 90.f});  // 75 wide, 200 high
    EXPECT_TRUE(OverControl({540.f, 490.f}));
    // Turned, the button spans x 502.5 to 577.5, so 600 misses where the unturned one, up to 640,
    // would be hit.
    EXPECT_FALSE(OverControl({600.f, 400.f}));
}

// A canvas below another that sorts itself draws and takes touches by its own order, over a
// screen that came later, and only there, not a second time within its parent.
TEST_F(HitTest, ACanvasThatSortsItselfIsOverLaterScreensAndDrawnOnce) {
    group.GetComponent<Image>()->SetEnabled(false);
    SceneObject& layer = Panel("Layer", {540.f, 960.f}, {1080.f, 1920.f}, &group);
    layer.GetComponent<Image>()->SetEnabled(false);
    SceneObject& card = Panel("Card", {540.f, 1500.f}, {400.f, 200.f}, &layer);
    SceneObject& screen = engine.world.CreateObject("Screen");
    screen.AddComponent<Canvas>();
    SceneObject& cover = Panel("Cover", {540.f, 960.f}, {1080.f, 1920.f}, &screen);
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 1500.f}), &cover);
    UiMesh mesh;
    BuildUiMesh(engine.world, mesh);
    const size_t vertices = mesh.Vertices().size();

    auto& sorting = layer.AddComponent<Canvas>();
    sorting.overrideSorting = true;
    sorting.sortingOrder = 5;
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 1500.f}), &card);
    // The button at this point stays in the first canvas, whose order has not changed, so the
    // later screen still covers it.
    EXPECT_EQ(EventSystem::Raycast(engine.world, {540.f, 400.f}), &cover);  // beside the card
    BuildUiMesh(engine.world, mesh);
    // Drawing the card in both places would raise the count. The mesh is reused, so equality also
    // needs BuildUiMesh to replace the earlier vertices, not add to them.
    EXPECT_EQ(mesh.Vertices().size(), vertices);
}

}  // namespace
