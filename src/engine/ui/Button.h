// A control that reports a tap: press and release over it while it is interactable.
//
//   button.onClick.Connect([this] { Shop(); })   // keep the Connection with the listener
#pragma once

#include "engine/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& e) override {
        if (IsInteractable()) onClick.Emit();
    }
};

}  // namespace engine
