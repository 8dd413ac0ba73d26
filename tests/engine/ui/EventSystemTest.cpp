/*
 * Records the pointer events that reach a panel and two controls on it, then compares their order.
 * Each Recorder appends to one shared list, which Take empties, so a check sees only what happened
 * since the last one. Enter events go to the control and then to its parent, while down, up and
 * click go to the control alone. Mouse and touch are both covered, as is a drag that turns a press
 * into a scroll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// Shared by all recorders, so the order between different objects is kept. The fixture clears it
// for each test.
std::vector<std::string> g_events;

// Writes down every pointer event it hears, prefixed with its object's name.
class Recorder : public Component, public PointerHoverHandler, public PointerPressHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }

private:
    void Note(const char* what) { g_events.push_back(Owner().Name() + " " + what); }
};

class EventOrder : public UiFixture {
protected:
    // The body runs after the members below are set up, so the panel and both controls already
    // exist here.
    EventOrder() {
        g_events.clear();
        // The panel's image does not catch the pointer, so the panel hears enter and exit only
        // through its children.
        panel.GetComponent<Image>()->raycastTarget = false;
        panel.AddComponent<Recorder>();
        a.AddComponent<Recorder>();
        b.AddComponent<Recorder>();
    }
    std::vector<std::string> Take() { return std::exchange(g_events, {}); }

    // Declared before the two controls because members are set up in this order and both take the
    // panel as parent. Given as centre and size, the panel covers 1080 x 1920, a spans x from 200
    // to 400 and b from 600 to 800.
    SceneObject& panel = Panel("panel", {540.f, 960.f}, {1080.f, 1920.f});
    SceneObject& a = Panel("a", {300.f, 960.f}, {200.f, 200.f}, &panel);
    SceneObject& b = Panel("b", {700.f, 960.f}, {200.f, 200.f}, &panel);
};

TEST_F(EventOrder, HoverPressAndReleaseOnOneControl) {
    MoveTo({300.f, 960.f});
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter", "panel enter"}));
    Press({300.f, 960.f});
    // Slightly off the press position but still on the same control, so it counts as a click.
    Release({310.f, 950.f});
    EXPECT_EQ(Take(), (std::vector<std::string>{"a down", "a up", "a click"}));
    MoveTo({700.f, 960.f});  // the panel stays entered
    EXPECT_EQ(Take(), (std::vector<std::string>{"a exit", "b enter"}));
    panel.GetComponent<Image>()->raycastTarget = true;  // the panel itself now takes the pointer
    MoveTo({540.f, 200.f});
    // This point lies on the panel but on neither control. The panel was already entered, so it
    // gets no second enter.
    EXPECT_EQ(Take(), (std::vector<std::string>{"b exit"}));
    panel.SetActive(false);
    MoveTo({540.f, 210.f});
    EXPECT_EQ(Take(), (std::vector<std::string>{}));  // inactive objects hear nothing
}

TEST_F(EventOrder, ReleasingOverAnotherControlIsNoClick) {
    Press({300.f, 960.f});
    Release({700.f, 960.f});
    // Only counts are compared, so the hover events of the move do not matter. The control that
    // was pressed gets the up event even though the pointer has left it.
    const auto events = Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "a up"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a click"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b click"), 0);
}

TEST_F(EventOrder, AFingerLeavesEverythingWhenItLifts) {
    // Real touches: no mouse hovers any more.
    engine.input.OnTouch(3, TouchPhase::Began, {700.f, 960.f});
    // One frame per touch phase, so the press is handled before the lift arrives.
    Step();
    engine.input.OnTouch(3, TouchPhase::Ended, {700.f, 960.f});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"b enter", "panel enter", "b down", "b up", "b click",
                                                "b exit", "panel exit"}));
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverControl(3));  // still there in the frame it lifted
    Step();
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverControl(3));
}

TEST_F(EventOrder, DraggingAScrollViewTakesThePressFromTheButtonInIt) {
    auto& scroll = panel.AddComponent<ScrollRect>();
    // The panel serves as its own content and viewport, which is enough to make it take drags.
    scroll.content = *panel.GetComponent<RectTransform>();
    scroll.viewport = *panel.GetComponent<RectTransform>();
    Press({300.f, 960.f});
    MoveTo({300.f, 1000.f});
    MoveTo({300.f, 1040.f});
    // Still inside a, which reaches up to y = 1060. Without the drag this release would be a
    // click, so its absence shows that the scroll view took over.
    Release({300.f, 1040.f});
    const auto events = Take();
    EXPECT_NE(std::find(events.begin(), events.end(), "a up"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "a click"), events.end());
}

}  // namespace
