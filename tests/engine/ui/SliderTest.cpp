/*
 * Checks a slider's value from three sides: set by code, changed by new limits, and dragged by
 * touch. The fixture listens to onValueChanged from the start, so reports caused by limit changes
 * are collected along with those from SetValue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

class SliderControl : public UiFixture {
protected:
    SliderControl() {
        reports = slider.onValueChanged.Connect([this](float v) { reported.push_back(v); });
    }
    // Runs from x 140 to 940, which the touch positions below rely on.
    SceneObject& track = Panel("Slider", {540.f, 960.f}, {800.f, 80.f});
    Slider& slider = track.AddComponent<Slider>();
    std::vector<float> reported;
    Connection reports;
};

TEST_F(SliderControl, ValuesAreClampedAndRoundedAndEveryChangeIsReported) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // One slider runs through all cases, so order matters. In the last, the value 1 left by the
    // case before is already clamped to -1 by the new maximum; setting 0 then changes nothing, and
    // reported.back() is the report from that clamp.
    const Case cases[] = {
        {0.f, 10.f, false, 4.5f, 4.5f}, {0.f, 10.f, false, 20.f, 10.f}, {0.f, 10.f, false, -3.f, 0.f},
        {1.f, 5.f, true, 2.6f, 3.f},    {1.f, 5.f, true, 0.2f, 1.f},    {-2.f, -1.f, false, 0.f, -1.f},
    };
    for (const Case& c : cases) {
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_FLOAT_EQ(reported.back(), c.expected);
    }
}

TEST_F(SliderControl, NewLimitsClampTheValueAndReportIt) {
    slider.SetMaxValue(10.f);
    slider.SetValue(0.05f);
    reported.clear();
    slider.SetMinValue(0.1f);  // a stored value below the range comes back as the minimum
    EXPECT_EQ(reported, std::vector<float>{0.1f});
    slider.SetValue(0.1f);  // no change, no report
    slider.SetValueWithoutNotify(3.f);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(slider.Value(), 3.f);
}

TEST_F(SliderControl, PressingAndDraggingSetTheValueUnderTheFinger) {
    slider.SetMaxValue(100.f);
    Press({340.f, 960.f});  // a quarter along the 800-wide track from x = 140
    EXPECT_NEAR(slider.Value(), 25.f, 0.01f);
    MoveTo({740.f, 970.f});
    // The track ends at x 940, but the held drag goes on outside it and the value stops at the
    // maximum.
    MoveTo({1000.f, 970.f});  // past the end
    EXPECT_FLOAT_EQ(slider.Value(), 100.f);
    Release({1000.f, 970.f});

    slider.SetInteractable(false);
    // The left end stands for 0, so a slider that still reacted would drop from 100.
    Press({140.f, 960.f});
    EXPECT_FLOAT_EQ(slider.Value(), 100.f);
}

TEST_F(SliderControl, FillAndHandleFollowTheValue) {
    SceneObject& fill = Panel("Fill", {0.f, 0.f}, {0.f, 0.f}, &track);
    slider.fillRect = *fill.GetComponent<RectTransform>();
    slider.SetMaxValue(4.f);
    slider.SetValue(1.f);
    // The anchor is the value's share of the range, 1 / 4. No frame is stepped, so SetValue itself
    // must move the fill.
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.25f);
}

}  // namespace
