// One step of progress shown as a dot on a background, for the scene's controls and animations.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Orvo {

class ProgressDot : public engine::Component {
public:
    engine::SceneObject* bg = nullptr;
    engine::SceneObject* dot = nullptr;
    engine::Color bgColor{1.f};   // shown by the background image
    engine::Color dotColor{1.f};  // shown by the dot image

    void Init() {
        if (dot) dot->SetActive(false);
    }
    void Show() {
        if (dot) dot->SetActive(true);
    }
    void Finish() { bgColor = dotColor; }
};

}  // namespace Orvo
