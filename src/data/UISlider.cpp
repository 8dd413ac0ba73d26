#include "data/UISlider.h"

#include <cctype>
#include <cstdio>

namespace Orvo {

namespace {

// "0.##": two decimals at most, trailing zeros and a bare separator dropped.
std::string FormatNumber(float v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(v));
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && !std::isdigit(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

UISlider::UISlider() {
    slider.onValueChanged = [this](float v) { UpdateValue(v); };
}

void UISlider::Init(std::string name, float value, float min, float max, Callback callback) {
    txtName = std::move(name);
    minValue = min;
    maxValue = max;
    onValueChanged = std::move(callback);
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetValue(value);
}

void UISlider::UpdateValue(float v) {
    _curvalue = v;
    txtNumb = FormatNumber(v);
    if (onValueChanged) onValueChanged(v);
}

}  // namespace Orvo
