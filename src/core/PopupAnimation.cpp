/*
 * Runs a popup's opening and closing and tells the SceneManager when each has ended, which the
 * manager's queue waits for. Popup passes the call to its animation component, or without one to
 * the SceneBase form. The animation ends in ReportIn or ReportOut: at once, from its last Update,
 * or from a tween's callback.
 */
#include "core/PopupAnimation.h"

#include <algorithm>

#include "core/Popup.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"

namespace Orvo {

void Popup::SetAnimation(PopupAnimation* a) {
    animation = a;
}

void Popup::AnimateIn() {
    if (PopupAnimation* a = animation.Get()) {
        a->AnimateIn();
    } else {
        SceneBase::AnimateIn();
    }
}

void Popup::AnimateOut() {
    if (PopupAnimation* a = animation.Get()) {
        a->AnimateOut();
    } else {
        SceneBase::AnimateOut();
    }
}

void PopupTemplate::Close() {
    if (SceneManager* manager = SceneManager::Instance()) manager->ClosePopup();
}

void PopupAnimation::ReportIn() {
    SceneManager* manager = SceneManager::Instance();
    if (manager && popup) manager->OnSceneAnimatedIn(popup.Get());
}

void PopupAnimation::ReportOut() {
    SceneManager* manager = SceneManager::Instance();
    if (manager && popup) manager->OnSceneAnimatedOut(popup.Get());
}

void PopupAnimation::AnimateIn() {
    ReportIn();
}
void PopupAnimation::AnimateOut() {
    ReportOut();
}

void PopupFlyingAnimation::AnimateIn() {
    // With nothing to move or no time to move it, the report still has to come. This also keeps
    // Update from dividing by a zero duration.
    if (!target || duration <= 0.f) {
        ReportIn();
        return;
    }
    Owner().SetLocalPosition({from.x, from.y, 0.f});
    time = 0.f;
    direction = 1.f;
    targetTime = duration;
    running = true;
}

void PopupFlyingAnimation::AnimateOut() {
    if (!target || duration <= 0.f) {
        ReportOut();
        return;
    }
    Owner().SetLocalPosition({to.x, to.y, 0.f});
    // Closing plays the opening backwards: time runs from duration down to 0.
    time = duration;
    direction = -1.f;
    targetTime = 0.f;
    running = true;
}

void PopupFlyingAnimation::Update() {
    if (!running) return;
    time += engine::Engine::Current().time.SmoothDeltaTime() * direction;
    bool finished = false;
    // The sign lets one test serve both ways: opening ends once time passes 0.5, closing once
    // -time passes 0, that is, when time drops below 0.
    if (direction * time > targetTime) {
        time = targetTime;
        finished = true;
    }
    // k is the share of the way still left to `to`: 1 at time 0, 0.25 at half the duration, 0 at
    // the end.
    const float u = 1.f - time / duration;
    const float k = std::clamp(u * u, 0.f, 1.f);
    if (engine::SceneObject* t = target.Get()) {
        t->SetLocalPosition({to.x + k * (from.x - to.x), to.y + k * (from.y - to.y), 0.f});
    }
    if (finished) {
        // Cleared before the report, so an animation started from within the report keeps running.
        running = false;
        direction > 0.f ? ReportIn() : ReportOut();
    }
}

void PopupPoppingAnimation::AnimateIn() {
    // Set on each opening, because a popup that is reused may still have another scale.
    Owner().SetLocalScale(engine::Vec3(0.f));
    engine::TweenScale(Owner(), 1.f, duration)
        .SetEase(engine::Ease::OutBack)
        .LinkTo(*this)
        .OnComplete([this] { ReportIn(); });
}

void PopupPoppingAnimation::AnimateOut() {
    Owner().SetLocalScale(engine::Vec3(1.f));
    engine::TweenScale(Owner(), 0.f, duration).SetEase(engine::Ease::InBack).LinkTo(*this).OnComplete([this] {
        ReportOut();
    });
}

}  // namespace Orvo
