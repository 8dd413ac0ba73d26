// An on/off control: a tap flips it; the check graphic shows while it is on.
//
//   toggle.onValueChanged.Connect([this](bool on) { panel.SetActive(on); });
#pragma once

#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    Weak<Graphic> graphic;  // shown while on
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Reports the change (and only a change) through onValueChanged.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& e) override {
        if (IsInteractable()) SetIsOn(!isOn_);
    }

private:
    bool isOn_ = false;
};

}  // namespace engine
