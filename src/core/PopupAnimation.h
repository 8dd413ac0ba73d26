// How a popup comes and goes. The base reports at once; the flying and popping kinds animate and
// report when they end.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Orvo {

class Popup;

class PopupAnimation : public engine::Component {
public:
    void SetPopup(Popup* p) { popup = p; }
    virtual void AnimateIn();
    virtual void AnimateOut();

protected:
    void ReportIn();
    void ReportOut();
    engine::Weak<Popup> popup;
};

// Slides `target` from `from` (hidden) to `to` (shown) with a quadratic ease-out, and back.
class PopupFlyingAnimation : public PopupAnimation {
public:
    void Setup(engine::SceneObject* movedObject, engine::Vec2 hidden, engine::Vec2 shown) {
        target = movedObject;
        from = hidden;
        to = shown;
    }
    void AnimateIn() override;
    void AnimateOut() override;
    void Update() override;

private:
    engine::Weak<engine::SceneObject> target;
    engine::Vec2 from{0.f};
    engine::Vec2 to{0.f};
    float duration = 0.5f;  // seconds
    float time = 0.f;
    float direction = 1.f;
    float targetTime = 0.f;
    bool running = false;
};

// Scales the popup up from nothing with an overshoot, and back down.
class PopupPoppingAnimation : public PopupAnimation {
public:
    float duration = 0.3f;  // seconds
    void AnimateIn() override;
    void AnimateOut() override;
};

}  // namespace Orvo
