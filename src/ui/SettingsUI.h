// A panel of buttons that slides down from under its toggle control and back up. The buttons
// work only once a slide has ended, so a finger cannot hit one that is still moving.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

class SettingsUI : public engine::Component {
public:
    std::vector<engine::Weak<engine::Selectable>> items;  // the buttons inside the panel
    engine::Weak<engine::RectTransform> slider;           // the panel that slides
    engine::Weak<engine::Button> a;                       // layout references
    engine::Weak<engine::Toggle> b;
    float transitionTime = 0.4f;  // seconds per slide
    bool value = false;           // open

    void OnEnable() override;
    // The toggle control's operation.
    void Toggle();
    void Open();
    void Close();

private:
    void Slide(float y, bool interactable);

    engine::Tween slide;
    engine::Tween unlock;
};
