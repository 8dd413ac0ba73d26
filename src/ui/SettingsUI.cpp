/*
 * Toggle flips the open flag and hands over to Open or Close, which both end in Slide: one tween
 * moves the panel, and a delayed call of the same length switches the buttons when it arrives.
 */
#include "ui/SettingsUI.h"

void SettingsUI::OnEnable() {
    value = false;
    Close();
}

void SettingsUI::Toggle() {
    const bool wasOpen = value;
    value = !value;
    if (wasOpen) {
        Close();
    } else {
        Open();
    }
}

void SettingsUI::Open() {
    const engine::RectTransform* panel = slider.Get();
    // The panel goes down by its own height: 200 units tall, it ends at y = -200. Without a panel
    // Slide returns early, so the 0 has no effect.
    Slide(panel ? -panel->Size().y : 0.f, true);
}

void SettingsUI::Close() {
    Slide(0.f, false);
}

void SettingsUI::Slide(float y, bool interactable) {
    engine::RectTransform* panel = slider.Get();
    if (!panel) return;
    // A slide that starts stops the one under way and its pending switch of the buttons.
    slide.Kill();
    unlock.Kill();
    slide = engine::TweenTo(
        *panel, [panel] { return panel->AnchoredPosition().y; },
        [panel](float v) {
            panel->SetAnchoredPosition({panel->AnchoredPosition().x, v});
        },
        y, transitionTime);
    unlock = engine::DelayedCall(*this, transitionTime, [this, interactable] {
        for (const auto& item : items) {
            if (engine::Selectable* control = item.Get()) control->SetInteractable(interactable);
        }
    });
}
