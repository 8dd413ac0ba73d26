/*
 * Checks a scrolling list that presents 100 rows through a small pool of reused row objects. The
 * fixture builds canvas, viewport and content, and the list's callback records in shownAs which
 * index each row object was last given. Tests scroll through ScrollTo, then read the active rows
 * back with Shown, which also compares each row's position with its recorded index.
 */
#include <gtest/gtest.h>

#include <map>

#include "editor/UIListWrapper.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"

namespace Orvo {
namespace {

using engine::RectTransform;
using engine::SceneObject;

// A viewport 7.5 rows high over content of rows 90 high with a spacing of 10: rows 100 apart.
class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& canvas = engine.world.CreateObject("Canvas");
        canvas.AddComponent<RectTransform>().Stretch();
        canvas.AddComponent<engine::Canvas>();
        SceneObject& viewport = engine::CreateUiObject(engine.world, canvas, "Viewport");
        viewport.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {600.f, 750.f});
        SceneObject& content = engine::CreateUiObject(engine.world, viewport, "Content");
        RectTransform& c = *content.GetComponent<RectTransform>();
        // With anchors and pivot on the top edge, y is 0 at the top of the list and grows as the
        // content scrolls up.
        c.anchorMin = {0.f, 1.f};
        c.anchorMax = {1.f, 1.f};
        c.pivot = {0.5f, 1.f};
        list = &canvas.AddComponent<UIListWrapper>();
        list->spacing = 10;
        list->viewport = *viewport.GetComponent<RectTransform>();
        list->content = c;
        list->capacity = 10;
        list->itemTemplate = {"Row", [](engine::World& w, SceneObject* parent) -> SceneObject& {
                                  SceneObject& row = engine::CreateUiObject(w, *parent, "Row");
                                  RectTransform& r = *row.GetComponent<RectTransform>();
                                  r.anchorMin = {0.f, 1.f};
                                  r.anchorMax = {1.f, 1.f};
                                  r.pivot = {0.5f, 1.f};
                                  // The anchors span the parent's width, so a width delta of 0
                                  // means full width.
                                  r.sizeDelta = {0.f, 90.f};
                                  return row;
                              }};
        // Set before Init, because Init already shows the first rows and Shown needs their
        // indices.
        list->onItemVisible = [this](SceneObject& item, int index) { shownAs[&item] = index; };
        list->Init(100);
    }

    // Moves the content and reports the scroll by hand, as the fixture has no scroll view to do
    // it.
    void ScrollTo(float y) {
        list->content->SetAnchoredPosition({0.f, y});
        list->OnScrolled();
    }

    // Each shown row's index, checked to sit at its own place.
    std::vector<int> Shown() const {
        // Rows come in the order of Items, so the expected lists also check that order. An active
        // row that was never reported makes at() throw.
        std::vector<int> rows;
        for (const auto& item : list->Items()) {
            const RectTransform* r = item.Get();
            if (!r || !r->Owner().ActiveSelf()) continue;
            const int index = shownAs.at(&r->Owner());
            EXPECT_FLOAT_EQ(r->AnchoredPosition().y, -100.f * float(index)) << index;
            rows.push_back(index);
        }
        return rows;
    }

    engine::Engine engine{{.seed = 1}};
    UIListWrapper* list = nullptr;
    std::map<const SceneObject*, int> shownAs;
};

TEST_F(ListFixture, ShowsTheFirstRowsFromAPoolThatKeepsOneFree) {
    EXPECT_EQ(list->MaxVisible(), 8);
    EXPECT_EQ(list->ItemSize(), 100.f);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ListFixture, ScrollingMovesOnlyTheRowsThatLeftAndAFlingRedrawsThemAll) {
    const std::map<const SceneObject*, int> before = shownAs;
    ScrollTo(250.f);
    // The window covers 250 to 1000. Row 2 spans 200 to 290 and is still partly in it; row 10
    // starts exactly at the lower edge and counts too, which makes nine rows.
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    size_t kept = 0;  // rows 2 to 7 kept their objects
    for (auto [object, index] : before) kept += index >= 2 && shownAs.at(object) == index;
    EXPECT_EQ(kept, 6u);
    ScrollTo(120.f);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ScrollTo(5000.f);
    EXPECT_EQ(Shown(), (std::vector<int>{50, 51, 52, 53, 54, 55, 56, 57}));
    ScrollTo(9500.f);
    // The window now reaches 10250, past the end of the rows, and the indices stop at 99.
    EXPECT_EQ(Shown().back(), 99);
}

TEST_F(ListFixture, AShorterListShowsItsRowsFromTheTop) {
    ScrollTo(300.f);
    // Five rows take 500 of the viewport's 750, so the old offset of 300 has to go back to 0. No
    // OnScrolled follows: SetItemCount redraws by itself.
    list->SetItemCount(5);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list->content->AnchoredPosition().y, 0.f);
}

}  // namespace
}  // namespace Orvo
