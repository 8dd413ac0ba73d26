// Full-screen dimming layers: one behind popups, and a loading shield with a spinning icon shown
// while the game waits. A new Show or Hide always stops the fade under way first and starts from
// the current alpha, so alternating calls never leave two fades running.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace Orvo {

class SceneShield : public engine::Component {
public:
    engine::Weak<engine::Image> image;  // full-screen, black

    void Awake() override;
    // Fades in to `opacity` over 0.5 s; `onComplete` runs when it is up (not if hidden before).
    void Show(float opacity, std::function<void()> onComplete = {});
    // Fades out over 0.5 s, then deactivates the shield.
    void Hide();
    void StopTween() { tween.Kill(); }

protected:
    engine::Tween tween;
};

class LoadingShield : public SceneShield {
public:
    engine::Weak<engine::Image> icon;  // the spinner

    void Awake() override;
    void Show(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete = {});
    void Hide();
    void StopIconTween() { iconTween.Kill(); }

private:
    engine::Tween rotateTween;
    engine::Tween iconTween;
};

}  // namespace Orvo
