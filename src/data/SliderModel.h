// What the tuning panel needs of a slider control, until the UI controls arrive: a value kept inside
// [minValue, maxValue] that reports each change, including one caused by moving a bound past it.
#pragma once

#include <algorithm>
#include <functional>

namespace Orvo {

class SliderModel {
public:
    float Value() const { return value; }
    void SetValue(float v) {
        v = std::clamp(v, minValue, std::max(minValue, maxValue));
        if (v == value) return;
        value = v;
        if (onValueChanged) onValueChanged(v);
    }
    void SetMinValue(float v) {
        minValue = v;
        SetValue(value);
    }
    void SetMaxValue(float v) {
        maxValue = v;
        SetValue(value);
    }

    std::function<void(float)> onValueChanged;  // the one listener

private:
    float minValue = 0.f, maxValue = 1.f, value = 0.f;
};

}  // namespace Orvo
