// A horizontal slider from a minimum to a maximum. The value always lies in [min, max] (rounded
// when whole numbers are asked for); every change, also one caused by new limits, is reported.
// The fill grows from the left to the value; the handle sits at the value. Pressing or dragging
// sets the value under the finger.
//
//   slider.SetMinValue(1); slider.SetMaxValue(10); slider.SetValue(stored);
//   slider.onValueChanged.Connect([this](float v) { UpdateValue(v); });
#pragma once

#include "engine/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public PointerDragHandler {
public:
    Weak<RectTransform> fillRect;    // stretched from the left to the value
    Weak<RectTransform> handleRect;  // anchored at the value
    Signal<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    float Value() const { return value_; }
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, t)); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool wholeNumbers_ = false;
};

}  // namespace engine
