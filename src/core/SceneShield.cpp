/*
 * Fades full-screen images in and out, holding one tween per image that is killed before a new
 * fade takes its place. The loading shield runs the base fade and adds a second one for its icon,
 * whose spin is built once and afterwards only restarted or paused.
 */
#include "core/SceneShield.h"

#include "engine/SceneObject.h"

namespace Orvo {

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void SceneShield::Awake() {
    if (engine::Image* i = image.Get()) i->color = engine::Color(0.f, 0.f, 0.f, 0.f);
}

void SceneShield::Show(float opacity, std::function<void()> onComplete) {
    tween.Kill();
    Owner().SetActive(true);
    engine::Image* i = image.Get();
    // With no image there is nothing to fade, so the callback runs at once and a caller waiting
    // for it still goes on.
    if (!i) {
        if (onComplete) onComplete();
        return;
    }
    tween = engine::TweenAlpha(*i, opacity, kFadeSeconds).LinkTo(*this);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void SceneShield::Hide() {
    tween.Kill();
    engine::Image* i = image.Get();
    if (!i) {
        Owner().SetActive(false);
        return;
    }
    tween = engine::TweenAlpha(*i, 0.f, kFadeSeconds).LinkTo(*this).OnComplete([this] {
        Owner().SetActive(false);
    });
}

void LoadingShield::Awake() {
    engine::Image* i = icon.Get();
    if (!i) return;
    // Each loop adds 360 degrees in one second; linear easing keeps the speed even where loops
    // meet.
    rotateTween =
        engine::TweenLocalRotation(i->Owner(), {0.f, 0.f, 360.f}, 1.f, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    rotateTween.Pause();
}

void LoadingShield::Show(bool loadingAnimationEnabled, float opacity, std::function<void()> onComplete) {
    SceneShield::Show(opacity, std::move(onComplete));
    engine::Image* i = icon.Get();
    if (!i) return;
    i->Owner().SetActive(loadingAnimationEnabled);
    if (!loadingAnimationEnabled) return;
    rotateTween.Restart();
    iconTween.Kill();
    iconTween = engine::TweenAlpha(*i, 1.f, kFadeSeconds).LinkTo(*this);
}

void LoadingShield::Hide() {
    SceneShield::Hide();
    iconTween.Kill();
    engine::Image* i = icon.Get();
    if (!i) return;
    // The spin pauses only after the fade, so the icon never freezes while still visible.
    iconTween =
        engine::TweenAlpha(*i, 0.f, kFadeSeconds).LinkTo(*this).OnComplete([this] { rotateTween.Pause(); });
}

}  // namespace Orvo
