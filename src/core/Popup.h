// A popup stacked above the screens, animated by its PopupAnimation if it has one.
#pragma once

#include "core/SceneBase.h"
#include "engine/Object.h"

namespace Orvo {

class PopupAnimation;

class Popup : public SceneBase {
public:
    void SetAnimation(PopupAnimation* a);
    void AnimateIn() override;
    void AnimateOut() override;

protected:
    engine::Weak<PopupAnimation> animation;
};

// A popup that closes itself.
class PopupTemplate : public Popup {
public:
    void Close();
};

}  // namespace Orvo
