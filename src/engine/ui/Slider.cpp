/*
 * Keeps a slider's value, limits and visuals consistent. Limit changes, direct sets and pointer
 * input all end in Set, which clamps, rounds, stores, moves the fill and handle, and only then
 * notifies, so a listener sees the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace engine {

void Slider::SetMinValue(float min) {
    min_ = min;
    Set(value_, true);
}

void Slider::SetMaxValue(float max) {
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero, so they count as 0. Reversed limits work: from 10 to 0, a
    // value of 2 gives -8 / -10 = 0.8.
    return max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_);
}

void Slider::Set(float value, bool notify) {
    // std::clamp needs its bounds in order, and the limits can be reversed for a moment while they
    // are set one at a time.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Emit(v);
}

void Slider::UpdateVisuals() {
    const float t = Clamp01(NormalizedValue());
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.f, 0.f};
        fill->anchorMax = {t, 1.f};
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {t, 0.f};
        handle->anchorMax = {t, 1.f};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    const auto* rt = Owner().GetComponent<RectTransform>();
    if (!rt || !IsInteractable()) return;
    const UiRect r = rt->LayoutRect();
    const float width = r.Size().x;
    if (width <= 0.f) return;
    SetNormalizedValue(Clamp01((rt->ScreenToLayout(screen).x - r.min.x) / width));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

}  // namespace engine
