// Tweens and delayed calls. Each is owned by objects (the target, or the ones named, see Owners.h)
// and stops, without calling back, once one of them is destroyed. A callback that calls into an
// object other than the target binds that object too (LinkTo, or several owners). Handles are
// weak: keeping one is optional, and using one after its tween ended does nothing.
//
//   TweenScale(popup, 1.f, 0.3f).SetEase(Ease::OutBack).LinkTo(*this).OnComplete([this] { Report(); });
//   TweenLocalRotation(coin, {0, 360, 0}, 1.f, RotateMode::FastBeyond360)
//       .SetEase(Ease::Linear).SetLoops(-1);
//   sitCall = DelayedCall(*this, 1.2f, [this] { Sit(); });
//
// A tween samples its start value when it starts (after its delay). Tweens made while the tween
// pass runs (say in a completion callback) take their first step on the next frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Owners.h"

namespace engine {

class SceneObject;

enum class LoopType {
    Restart,  // every loop runs from the start value again
    Yoyo,     // loops run forwards and backwards in turn
};

enum class RotateMode {
    Fast,           // the shortest way to the target orientation
    FastBeyond360,  // Euler angles interpolated as numbers, so 0 to 360 is a full turn
};

namespace detail {
// A tween's timing and callbacks; what it moves is in the kinds derived from it (Tween.cpp).
struct TweenCore {
    explicit TweenCore(Owners o, float d) : owners(std::move(o)), duration(d) {}
    virtual ~TweenCore() = default;
    // Samples the start value, once, when the tween starts.
    virtual void Begin(bool /*relative*/) {}
    virtual void Apply(float /*eased*/, float /*progress*/) {}

    Owners owners;
    float duration = 0.f;
    float delay = 0.f;
    float elapsed = 0.f;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool playing = true;
    bool started = false;
    bool finished = false;  // completed, or killed
    bool autoKill = true;
    bool relative = false;
    bool fresh = true;  // made during the current tween pass
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};
}  // namespace detail

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    // `loops` runs in all (-1: forever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // The end value is added to the start value instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // When off, a completed tween stays paused at its end and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The tween also stops when `object` is destroyed: bind the receiver of its callbacks here.
    Tween& LinkTo(const Object& object);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // Back to the start value (captured at the first start) and playing from the beginning.
    void Restart();
    // Stops the tween; with `complete`, it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    // Jumps to the end and runs the completion callback.
    void Complete() { Kill(true); }

    bool IsActive() const;
    bool IsPlaying() const;
    float Elapsed() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<detail::TweenCore> Lock() const;
    std::weak_ptr<detail::TweenCore> core_;
};

// Runs the tweens of one world; the engine steps it once per frame.
class Tweens {
public:
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    void Update(float deltaTime);
    size_t Count() const { return tweens_.size(); }
    void Clear() { tweens_.clear(); }

    // The runner of the engine that is running.
    static Tweens& Current();

private:
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool stepping_ = false;
};

// --- value tweens (owners: the objects whose lives bound the tween)

Tween TweenFloat(Owners owners, float from, float to, float duration, std::function<void(float)> set);
Tween TweenTo(Owners owners, std::function<float()> get, std::function<void(float)> set, float to,
              float duration);
Tween TweenTo(Owners owners, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
              float duration);
Tween TweenTo(Owners owners, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
              float duration);
Tween TweenTo(Owners owners, std::function<Color()> get, std::function<void(Color)> set, Color to,
              float duration);

// --- tweens of a scene object's placement (owner: the object)

Tween TweenPosition(SceneObject& target, Vec3 to, float duration);
Tween TweenLocalPosition(SceneObject& target, Vec3 to, float duration);
Tween TweenRotation(SceneObject& target, Vec3 eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotation(SceneObject& target, Vec3 eulerDegrees, float duration,
                         RotateMode mode = RotateMode::Fast);
Tween TweenScale(SceneObject& target, Vec3 to, float duration);
Tween TweenScale(SceneObject& target, float to, float duration);
// Moves to `to` in `count` hops of `power` height each; ends exactly at `to`.
Tween TweenJump(SceneObject& target, Vec3 to, float power, int count, float duration);
Tween TweenLocalJump(SceneObject& target, Vec3 to, float power, int count, float duration);

// --- tweens of anything with Alpha() / SetAlpha() or FillAmount() / SetFillAmount()

template <typename T>
Tween TweenAlpha(T& target, float to, float duration) {
    return TweenTo(
        target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to,
        duration);
}
template <typename T>
Tween TweenFillAmount(T& target, float to, float duration) {
    return TweenTo(
        target, [&target] { return target.FillAmount(); }, [&target](float f) { target.SetFillAmount(f); },
        to, duration);
}

// Calls `callback` after `delay` seconds of game time unless one of `owners` is destroyed first.
Tween DelayedCall(Owners owners, float delay, std::function<void()> callback);

}  // namespace engine
