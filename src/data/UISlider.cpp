/*
 * Turns each value a slider reports into a stored number, a label text and a callback call: Attach
 * connects the slider to UpdateValue, while Init and SetValue only drive the slider and leave it
 * to report back.
 */
#include "data/UISlider.h"

#include <cctype>
#include <cstdio>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvo {

namespace {

// "0.##": two decimals at most, trailing zeros and a bare separator dropped.
std::string FormatNumber(float v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(v));
    std::string s = text;
    // "2.50" becomes "2.5" and "10.00" becomes "10." here; the separator stops the erase, so the
    // zero of 10 survives.
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && !std::isdigit(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

void UISlider::Attach(engine::Text& name, engine::Slider& control, engine::Text& number) {
    txtName = name;
    slider = control;
    txtNumb = number;
    sliderListener_ = control.onValueChanged.Connect([this](float v) { UpdateValue(v); });
    // A slider that never moves would otherwise show no number at all.
    _curvalue = control.Value();
    ShowNumber(_curvalue);
}

// The callback is stored before the limits and the value are set, so it hears whatever the slider
// reports while they change.
void UISlider::Init(std::string name, float value, float min, float max, Callback callback) {
    if (engine::Text* label = txtName.Get()) label->SetText(std::move(name));
    minValue = min;
    maxValue = max;
    onValueChanged = std::move(callback);
    if (engine::Slider* control = slider.Get()) {
        control->SetMinValue(min);
        control->SetMaxValue(max);
        control->SetValue(value);
    }
}

void UISlider::SetValue(float v) {
    if (engine::Slider* control = slider.Get()) control->SetValue(v);
}

void UISlider::UpdateValue(float v) {
    _curvalue = v;
    ShowNumber(v);
    if (onValueChanged) onValueChanged(v);
}

void UISlider::ShowNumber(float v) {
    if (engine::Text* number = txtNumb.Get()) number->SetText(FormatNumber(v));
}

}  // namespace Orvo
