/*
 * Changes values over time by calling setters once per frame. A factory builds a shared core,
 * whose optional begin step reads the start value and whose optional apply step writes the value
 * for a given progress, and adds it to the runner's list. Handles refer to the core weakly and
 * edit its fields. Update advances each core, runs begin once the delay is over, applies the eased
 * progress, makes the callbacks and finally drops cores that finished or lost an owner. Callbacks
 * may kill, restart or add tweens, so flags and owners are checked again after them.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Progress through the current loop, turned back on the odd runs of a yoyo.
float LoopProgress(const detail::TweenCore& t, float time, bool atEnd) {
    // Avoids dividing by zero below; such a tween jumps straight to its end.
    if (t.duration <= 0.f) return 1.f;
    if (atEnd) {
        // A yoyo with an even number of loops ends where it began, so two loops finish at progress
        // 0.
        const bool backwards = t.loopType == LoopType::Yoyo && t.loops % 2 == 0;
        return backwards ? 0.f : 1.f;
    }
    // With a duration of 2 and a time of 2.5, loop is 1 and p is 0.25; a yoyo turns that into
    // 0.75.
    const float loop = std::floor(time / t.duration);
    float p = (time - loop * t.duration) / t.duration;
    if (t.loopType == LoopType::Yoyo && long(loop) % 2 == 1) p = 1.f - p;
    return p;
}

void ApplyAt(detail::TweenCore& t, float progress) {
    // Passes both eased and plain progress, since jumps use the plain one for their height.
    if (t.apply) t.apply(Evaluate(t.ease, progress), progress);
}

void Finish(detail::TweenCore& t) {
    // Set before the callback, so a Restart made inside it is not undone by this method.
    t.finished = true;
    t.playing = false;
    if (t.onComplete) {
        auto callback = t.onComplete;  // the callback may kill or reuse this tween
        callback();
    }
}

void StartIfDue(detail::TweenCore& t) {
    if (t.started) return;
    // Begin runs once per tween, even across restarts. A relative target is therefore added to the
    // start value only once.
    t.started = true;
    if (t.begin) t.begin(t.relative);
}

std::shared_ptr<detail::TweenCore> MakeCore(Owners owners, float duration) {
    return std::make_shared<detail::TweenCore>(
        detail::TweenCore{.owners = std::move(owners), .duration = duration});
}

template <typename V>
Tween MakeValueTween(Owners owners, std::function<V()> get, std::function<void(V)> set, V to,
                     float duration) {
    auto core = MakeCore(std::move(owners), duration);
    // Begin writes these values and apply reads them, so the two closures share them on the heap.
    // A relative tween to 2 that starts at 3 gets the target 5.
    auto from = std::make_shared<V>();
    auto target = std::make_shared<V>(to);
    core->begin = [get, from, target](bool relative) {
        *from = get();
        if (relative) *target = *from + *target;
    };
    core->apply = [set, from, target](float e, float) { set(*from + (*target - *from) * e); };
    return Tweens::Current().Add(std::move(core));
}

Tween MakeRotationTween(SceneObject& o, Vec3 euler, float duration, RotateMode mode, bool local) {
    // The object is an owner of its own tween, and owners are checked before begin or apply is
    // called, so the captured reference is not used after the object is gone.
    auto core = MakeCore(o, duration);
    auto fromEuler = std::make_shared<Vec3>();
    auto toEuler = std::make_shared<Vec3>(euler);
    auto fromQuat = std::make_shared<Quat>();
    auto toQuat = std::make_shared<Quat>();
    // Prepares both angles and quaternions, as apply picks one by mode. In the relative case
    // toQuat must be built before toEuler is overwritten, because it needs the bare offset.
    core->begin = [&o, local, fromEuler, toEuler, fromQuat, toQuat](bool relative) {
        *fromEuler = local ? o.LocalEulerAngles() : o.EulerAngles();
        *fromQuat = local ? o.LocalRotation() : o.Rotation();
        if (relative) {
            *toQuat = *fromQuat * QuatFromEuler(*toEuler);
            *toEuler = *fromEuler + *toEuler;
        } else {
            *toQuat = QuatFromEuler(*toEuler);
        }
    };
    core->apply = [&o, mode, local, fromEuler, toEuler, fromQuat, toQuat](float e, float) {
        // Blending the angles themselves keeps full turns: 0 to 360 spins once around. The slerp
        // below knows only the two orientations and takes the short way between them.
        if (mode == RotateMode::FastBeyond360) {
            const Vec3 v = *fromEuler + (*toEuler - *fromEuler) * e;
            local ? o.SetLocalEulerAngles(v) : o.SetEulerAngles(v);
        } else {
            const Quat q = glm::slerp(*fromQuat, *toQuat, e);
            local ? o.SetLocalRotation(q) : o.SetRotation(q);
        }
    };
    return Tweens::Current().Add(std::move(core));
}

Tween MakeJumpTween(SceneObject& o, Vec3 to, float power, int count, float duration, bool local) {
    auto core = MakeCore(o, duration);
    auto from = std::make_shared<Vec3>();
    auto target = std::make_shared<Vec3>(to);
    // At least one hop, or the arc would vanish.
    const int hops = count < 1 ? 1 : count;
    core->begin = [&o, local, from, target](bool relative) {
        *from = local ? o.LocalPosition() : o.Position();
        if (relative) *target = *from + *target;
    };
    core->apply = [&o, local, from, target, power, hops](float e, float progress) {
        Vec3 p = *from + (*target - *from) * e;
        // The fraction within the current hop, taken from plain progress so that easing shapes
        // only the travel. With two hops, progress 0.25 gives 0.5, where 4 * 0.5 * 0.5 is 1 and
        // the height added is the full power.
        const float hop = progress * float(hops) - std::floor(progress * float(hops));
        if (progress < 1.f) p.y += 4.f * power * hop * (1.f - hop);
        local ? o.SetLocalPosition(p) : o.SetPosition(p);
    };
    return Tweens::Current().Add(std::move(core));
}

}  // namespace

// --- handle

std::shared_ptr<detail::TweenCore> Tween::Lock() const {
    auto core = core_.lock();
    // A finished tween counts as gone even while its core still exists, so most setters leave it
    // alone.
    return core && !core->finished ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Lock()) {
        // Zero counts as one run; a negative number never reaches the end in Update.
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto c = Lock()) c->delay = seconds;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (auto c = Lock()) c->relative = relative;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    // Uses the core directly so that it also works inside OnComplete, when the tween is already
    // marked finished; Update reads autoKill after that callback.
    if (auto c = core_.lock()) c->autoKill = autoKill;
    return *this;
}
Tween& Tween::LinkTo(const Object& object) {
    if (auto c = Lock()) c->owners.Add(object);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Lock()) c->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Lock()) c->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto c = Lock()) c->playing = false;
}
void Tween::Play() {
    if (auto c = Lock()) c->playing = true;
}
void Tween::Restart() {
    auto c = core_.lock();
    // A tween that finished with autoKill set is about to be dropped from the list and can not be
    // revived.
    if (!c || !c->owners.Alive() || (c->finished && c->autoKill)) return;
    c->finished = false;
    c->playing = true;
    // Elapsed time includes the delay, so the delay is waited out again.
    c->elapsed = 0.f;
    // Shows the start value at once, unless it was never read or a delay comes first.
    if (c->started && c->delay <= 0.f) ApplyAt(*c, 0.f);
}
void Tween::Kill(bool complete) {
    auto c = Lock();
    if (!c) return;
    if (complete && c->owners.Alive()) {
        // A tween killed before its first step has not read its start value yet, and apply needs
        // it.
        StartIfDue(*c);
        ApplyAt(*c, LoopProgress(*c, 0.f, true));
        Finish(*c);
    }
    // Set again after Finish, since the callback may have restarted the tween. With autoKill on as
    // well, a later Restart is refused.
    c->finished = true;
    c->playing = false;
    c->autoKill = true;
}

bool Tween::IsActive() const {
    auto c = Lock();
    return c && c->owners.Alive();
}
bool Tween::IsPlaying() const {
    auto c = Lock();
    return c && c->owners.Alive() && c->playing;
}
float Tween::Elapsed() const {
    // Also answers for a finished tween while its core exists, and includes the delay.
    auto c = core_.lock();
    return c ? c->elapsed : 0.f;
}

// --- runner

Tweens& Tweens::Current() {
    return Engine::Current().tweens;
}

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
    // A tween added by a callback during a pass takes its first step in the next Update.
    core->fresh = stepping_;
    tweens_.push_back(core);
    return Tween(core);
}

void Tweens::Update(float deltaTime) {
    stepping_ = true;
    // The count is fixed up front, so tweens appended by callbacks are not visited in this pass.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        auto t = tweens_[i];  // a copy: callbacks may add tweens and move the vector
        if (t->finished || t->fresh || !t->playing) continue;
        if (!t->owners.Alive()) {
            t->finished = true;
            continue;
        }
        t->elapsed += deltaTime;
        // Begin has not run yet, so the start value will be the one in place when the delay is
        // over.
        if (t->elapsed < t->delay) continue;
        StartIfDue(*t);
        const float time = t->elapsed - t->delay;
        // With a delay of 1, a duration of 2 and 3 loops, the end comes when elapsed reaches 7.
        const bool atEnd = t->loops >= 0 && time >= t->duration * float(t->loops);
        ApplyAt(*t, LoopProgress(*t, time, atEnd));
        // The setter called by apply may have destroyed an owner.
        if (t->onUpdate && t->owners.Alive()) {
            // Copied because the callback may replace onUpdate on its own tween while it runs.
            auto callback = t->onUpdate;
            callback();
        }
        // OnUpdate may have killed the tween, and its completion callback must not follow then.
        if (atEnd && !t->finished && t->owners.Alive()) {
            Finish(*t);
            // Finish has cleared playing, so the tween rests here until Restart, unless the
            // callback already restarted it.
            if (!t->autoKill) t->finished = false;  // kept, paused at its end
        }
    }
    stepping_ = false;
    // Erased only after the loop, which goes by index. Paused tweens that lost an owner are
    // skipped above and leave here.
    std::erase_if(tweens_, [](auto& t) { return t->finished || !t->owners.Alive(); });
    for (auto& t : tweens_) t->fresh = false;
}

// --- factories

Tween TweenFloat(Owners owners, float from, float to, float duration, std::function<void(float)> set) {
    auto core = MakeCore(std::move(owners), duration);
    // Both ends are given, so there is no begin step and SetRelative has no effect.
    core->apply = [set = std::move(set), from, to](float e, float) { set(from + (to - from) * e); };
    return Tweens::Current().Add(std::move(core));
}

Tween TweenTo(Owners owners, std::function<float()> get, std::function<void(float)> set, float to,
              float duration) {
    return MakeValueTween<float>(std::move(owners), std::move(get), std::move(set), to, duration);
}
Tween TweenTo(Owners owners, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
              float duration) {
    return MakeValueTween<Vec2>(std::move(owners), std::move(get), std::move(set), to, duration);
}
Tween TweenTo(Owners owners, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
              float duration) {
    return MakeValueTween<Vec3>(std::move(owners), std::move(get), std::move(set), to, duration);
}
Tween TweenTo(Owners owners, std::function<Color()> get, std::function<void(Color)> set, Color to,
              float duration) {
    return MakeValueTween<Color>(std::move(owners), std::move(get), std::move(set), to, duration);
}

Tween TweenPosition(SceneObject& o, Vec3 to, float duration) {
    // Passing the object as owner as well keeps the captured references from being used after its
    // destruction.
    return TweenTo(
        o, [&o] { return o.Position(); }, [&o](Vec3 p) { o.SetPosition(p); }, to, duration);
}
Tween TweenLocalPosition(SceneObject& o, Vec3 to, float duration) {
    return TweenTo(
        o, [&o] { return o.LocalPosition(); }, [&o](Vec3 p) { o.SetLocalPosition(p); }, to, duration);
}
Tween TweenRotation(SceneObject& o, Vec3 euler, float duration, RotateMode mode) {
    return MakeRotationTween(o, euler, duration, mode, false);
}
Tween TweenLocalRotation(SceneObject& o, Vec3 euler, float duration, RotateMode mode) {
    return MakeRotationTween(o, euler, duration, mode, true);
}
Tween TweenScale(SceneObject& o, Vec3 to, float duration) {
    return TweenTo(
        o, [&o] { return o.LocalScale(); }, [&o](Vec3 s) { o.SetLocalScale(s); }, to, duration);
}
Tween TweenScale(SceneObject& o, float to, float duration) {
    return TweenScale(o, Vec3(to), duration);
}
Tween TweenJump(SceneObject& o, Vec3 to, float power, int count, float duration) {
    return MakeJumpTween(o, to, power, count, duration, false);
}
Tween TweenLocalJump(SceneObject& o, Vec3 to, float power, int count, float duration) {
    return MakeJumpTween(o, to, power, count, duration, true);
}

Tween DelayedCall(Owners owners, float delay, std::function<void()> callback) {
    // The delay serves as the duration of a tween without begin or apply, so only the completion
    // callback does anything. Kill(true) makes the call at once, a plain Kill drops it.
    auto core = MakeCore(std::move(owners), delay);
    core->ease = Ease::Linear;
    core->onComplete = std::move(callback);
    return Tweens::Current().Add(std::move(core));
}

}  // namespace engine
