/*
 * Works out each frame which tint a control's graphic shows, from its interactable flag, the
 * canvas groups around it and the pointer state.
 */
#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // Starts at the control's own object, so a group there counts too; disabled groups are
    // skipped.
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled() && !g->interactable)
            return false;
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (!IsInteractable()) {
        g->SetTint(disabledColor);
    } else if (pressed_) {
        g->SetTint(pressedColor);
    } else {
        g->SetTint(hovered_ ? highlightedColor : normalColor);
    }
}

void Selectable::OnDisable() {
    // Forgets the pointer, so enabling again does not start out pressed.
    hovered_ = pressed_ = false;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(normalColor);
}

}  // namespace engine
