// Base of the controls a finger works: interactable or not (also through canvas groups above),
// with a colour tint on its target graphic for hovered, pressed and disabled.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component, public PointerHoverHandler, public PointerPressHandler {
public:
    Weak<Graphic> targetGraphic;  // none: the graphic on the control's own object
    Color normalColor{1.f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.5f};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& e) override { hovered_ = true; }
    void OnPointerExit(const PointerEvent& e) override { hovered_ = false; }
    void OnPointerDown(const PointerEvent& e) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent& e) override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
