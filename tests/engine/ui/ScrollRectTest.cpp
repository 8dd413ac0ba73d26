#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 1000 x 400 viewport over content of two 1000-wide pages, scrolling sideways.
class ScrollView : public UiFixture {
protected:
    ScrollView() {
        auto& c = *content.GetComponent<RectTransform>();
        c.anchorMin = c.anchorMax = c.pivot = {0.f, 1.f};
        c.sizeDelta = {2000.f, 400.f};
        c.SetAnchoredPosition({0.f, 0.f});
        scroll.content = c;
        scroll.vertical = false;
        reports = scroll.onValueChanged.Connect([this](Vec2 p) { reported.push_back(p); });
    }
    float ContentX() const { return content.GetComponent<RectTransform>()->AnchoredPosition().x; }

    SceneObject& view = Panel("View", {540.f, 960.f}, {1000.f, 400.f});
    SceneObject& content = Panel("Content", {0.f, 0.f}, {0.f, 0.f}, &view);
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    std::vector<Vec2> reported;
    Connection reports;
};

TEST_F(ScrollView, NormalisedPositionMapsTheContentRangeToZeroToOne) {
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.f);
    scroll.SetNormalizedPosition({1.f, 0.f});  // the second page, as the shop's random unlock asks
    EXPECT_FLOAT_EQ(ContentX(), -1000.f);
    scroll.SetHorizontalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentX(), -250.f);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.25f);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported[0].x, 1.f);
    EXPECT_FLOAT_EQ(reported[1].x, 0.25f);
    // The axis that does not scroll stays where it is.
    EXPECT_FLOAT_EQ(content.GetComponent<RectTransform>()->AnchoredPosition().y, 0.f);
}

TEST_F(ScrollView, VerticalPositionIsOneAtTheTopOfAList) {
    auto& c = *content.GetComponent<RectTransform>();
    c.sizeDelta = {1000.f, 1400.f};  // a list 1000 units longer than the view, shown from its top
    scroll.vertical = true;
    scroll.horizontal = false;
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.f);
    scroll.SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(c.AnchoredPosition().y, 1000.f);  // the content's anchored y grows as it scrolls down
}

TEST_F(ScrollView, ADragMovesTheContentAndInertiaCarriesItOn) {
    Press({900.f, 960.f});
    for (float x = 880.f; x >= 500.f; x -= 40.f) MoveTo({x, 962.f});
    Release({500.f, 962.f});
    const float released = ContentX();
    EXPECT_LT(released, -300.f);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_LT(ContentX(), released - 50.f);  // it glided on
    for (int i = 0; i < 300; ++i) Step();
    EXPECT_GE(ContentX(), -1000.01f);  // and stopped within the content, springing back if needed
    EXPECT_FLOAT_EQ(scroll.Velocity().x, 0.f);
    EXPECT_FALSE(reported.empty());
}

TEST_F(ScrollView, PullingPastTheStartSpringsBack) {
    Press({200.f, 960.f});
    for (float x = 240.f; x <= 800.f; x += 40.f) MoveTo({x, 960.f});
    EXPECT_GT(ContentX(), 0.f);
    EXPECT_LT(ContentX(), 600.f);  // the pull past the end is softened
    Release({800.f, 960.f});
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_NEAR(ContentX(), 0.f, 0.5f);
}

}  // namespace
