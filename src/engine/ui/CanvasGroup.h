// Settings for a whole subtree: its alpha multiplies every graphic below; not interactable
// disables the controls below; not blocking raycasts lets touches pass through to what lies under.
//
//   TweenAlpha(group, 1.f, 0.5f);
#pragma once

#include "engine/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
};

}  // namespace engine
