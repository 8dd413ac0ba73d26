/*
 * Runs tweens: timed changes of a value, a rotation, a jump or a plain wait. A factory builds a
 * core, which the current engine's runner owns in a list, and returns a handle that refers to it
 * only weakly. Each Update adds the frame's time to the running cores, turns it into progress
 * through the current loop, eases that and applies it. Start values are read when the delay has
 * passed, not when the tween is made. Handles and callbacks may change a tween during the step, so
 * they only set flags, and finished tweens leave the list once the step is over.
 */
#include "engine/Tween.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <new>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Progress through the current loop, turned back on the odd runs of a yoyo.
float LoopProgress(const detail::TweenCore& t, float time, bool atEnd) {
    // Guards the divisions below: a tween without length shows its end value at once.
    if (t.duration <= 0.f) return 1.f;
    // The end is told by the caller because time usually overshoots it: with duration 2 and one
    // loop, time 2.1 would come out below as loop 1, progress 0.05, a jump back to the start. A
    // yoyo with an even number of loops ends where it began.
    if (atEnd) {
        const bool backwards = t.loopType == LoopType::Yoyo && t.loops % 2 == 0;
        return backwards ? 0.f : 1.f;
    }
    // With duration 2, time 2.5 lies in loop 1 at progress 0.25; a yoyo runs that loop backwards
    // and shows 0.75.
    const float loop = std::floor(time / t.duration);
    float p = (time - loop * t.duration) / t.duration;
    if (t.loopType == LoopType::Yoyo && long(loop) % 2 == 1) p = 1.f - p;
    return p;
}

// Hands on both the eased and the plain progress, as a jump times its hops by the plain one.
void ApplyAt(detail::TweenCore& t, float progress) {
    t.Apply(Evaluate(t.ease, progress), progress);
}

// The flags are set before the callback runs, so that a Restart from inside it, possible when
// autoKill is off, is not undone here.
void Finish(detail::TweenCore& t) {
    t.finished = true;
    t.playing = false;
    if (t.onComplete) {
        auto callback = t.onComplete;  // the callback may kill or reuse this tween
        callback();
    }
}

// Begin runs once in a tween's life, even across Restart: a second run would take a half-moved
// value as the start and add a relative target twice.
void StartIfDue(detail::TweenCore& t) {
    if (t.started) return;
    t.started = true;
    t.Begin(t.relative);
}

// Tweens come and go all through play (an egg's every wobble, a glow's every pulse): their
// blocks, the handles' shared count included, are kept for the next one rather than freed, on a
// list per size (each free block holds the next). The pool is the process's, as the last weak
// handle may outlive the engine that ran the tween.
class TweenBlocks {
public:
    static TweenBlocks& Get() {
        static auto* blocks = new TweenBlocks();  // never freed: see above
        return *blocks;
    }
    // Sizes of class kSizes and above go straight to the heap; Give makes the same choice from the
    // same byte count, so both must be told the same size.
    void* Take(size_t bytes) {
        const size_t size = SizeClass(bytes);
        if (size >= kSizes) return ::operator new(bytes);
        const std::lock_guard lock(mutex_);
        if (!free_[size]) {
            // A size first seen, or all its blocks taken: a few more at once, so that a steady
            // frame rarely asks the heap.
            const size_t blockBytes = size * kStep;
            const size_t chunkBytes = kChunk * blockBytes;
            auto* chunk = static_cast<std::byte*>(::operator new(chunkBytes));
            // Threads the new blocks onto the free list, each pointing to the one before. The
            // chunk is never returned to the heap as a whole, since its blocks are handed out
            // singly.
            for (size_t i = 0; i < kChunk; ++i)
                free_[size] = new (chunk + i * blockBytes) FreeBlock{free_[size]};
        }
        FreeBlock* block = free_[size];
        // The link lives inside the free block itself, so it must be read before the caller writes
        // over it.
        free_[size] = block->next;
        return block;
    }
    void Give(void* p, size_t bytes) {
        const size_t size = SizeClass(bytes);
        if (size >= kSizes) return ::operator delete(p);
        const std::lock_guard lock(mutex_);
        free_[size] = new (p) FreeBlock{free_[size]};
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr size_t kStep = alignof(std::max_align_t), kSizes = 64;  // up to 1 KiB kept
    static constexpr size_t kChunk = 16;
    // Rounds up to whole steps: with a step of 16, 40 bytes fall in class 3, blocks of 48. Zero
    // bytes count as class 1, so list 0 stays unused.
    static size_t SizeClass(size_t bytes) { return bytes ? (bytes + kStep - 1) / kStep : 1; }

    std::mutex mutex_;
    std::array<FreeBlock*, kSizes> free_{};
};

template <typename T>
struct TweenAllocator {
    using value_type = T;
    TweenAllocator() = default;
    template <typename U>
    TweenAllocator(const TweenAllocator<U>&) {}
    T* allocate(size_t n) {
        // Blocks lie at multiples of kStep, so a type with stricter alignment could be misplaced.
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(TweenBlocks::Get().Take(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) { TweenBlocks::Get().Give(p, n * sizeof(T)); }
    // The allocator has no state and all share one pool, so memory taken through one may be given
    // back through another.
    template <typename U>
    bool operator==(const TweenAllocator<U>&) const {
        return true;
    }
};

// allocate_shared puts the core and its counts in one block. The block returns to the pool only
// when the last weak handle is gone, although the core is destroyed before that.
template <typename Core, typename... Args>
Tween Add(Args&&... args) {
    return Tweens::Current().Add(
        std::allocate_shared<Core>(TweenAllocator<Core>(), std::forward<Args>(args)...));
}

// Moves a value between the one it has when the tween starts and `to`.
template <typename V>
struct ValueCore final : detail::TweenCore {
    ValueCore(Owners o, float d, std::function<V()> g, std::function<void(V)> s, V t)
        : TweenCore(std::move(o), d), get(std::move(g)), set(std::move(s)), to(t) {}
    void Begin(bool relative) override {
        from = get();
        // A relative target becomes absolute here: starting at 3 with a `to` of 2, the tween ends
        // at 5.
        if (relative) to = from + to;
    }
    void Apply(float e, float) override { set(from + (to - from) * e); }

    std::function<V()> get;
    std::function<void(V)> set;
    V from{}, to;
};

// Moves a value between two given ones.
struct FloatCore final : detail::TweenCore {
    FloatCore(Owners o, float d, float f, float t, std::function<void(float)> s)
        : TweenCore(std::move(o), d), set(std::move(s)), from(f), to(t) {}
    void Apply(float e, float) override { set(from + (to - from) * e); }

    std::function<void(float)> set;
    float from, to;
};

// Keeps the turn both as angles and as quaternions. FastBeyond360 blends the angles, so 0 to 720
// degrees makes two full turns; the other modes slerp, which takes the short way round and cannot
// show more than half a turn.
struct RotationCore final : detail::TweenCore {
    RotationCore(SceneObject& target, float d, Vec3 euler, RotateMode m, bool l)
        : TweenCore(target, d), o(target), toEuler(euler), mode(m), local(l) {}
    void Begin(bool relative) override {
        fromEuler = local ? o.LocalEulerAngles() : o.EulerAngles();
        fromQuat = local ? o.LocalRotation() : o.Rotation();
        if (relative) {
            // toQuat must be made while toEuler still holds the offset; the next line turns it
            // into the absolute end angles.
            toQuat = fromQuat * QuatFromEuler(toEuler);
            toEuler = fromEuler + toEuler;
        } else {
            toQuat = QuatFromEuler(toEuler);
        }
    }
    void Apply(float e, float) override {
        if (mode == RotateMode::FastBeyond360) {
            const Vec3 v = fromEuler + (toEuler - fromEuler) * e;
            local ? o.SetLocalEulerAngles(v) : o.SetEulerAngles(v);
        } else {
            const Quat q = glm::slerp(fromQuat, toQuat, e);
            local ? o.SetLocalRotation(q) : o.SetRotation(q);
        }
    }

    SceneObject& o;
    Vec3 fromEuler{0.f}, toEuler;
    Quat fromQuat{}, toQuat{};
    RotateMode mode;
    bool local;
};

// Moves in a line from start to end and adds `hops` equal arcs to y, at least one.
struct JumpCore final : detail::TweenCore {
    JumpCore(SceneObject& target, float d, Vec3 t, float p, int count, bool l)
        : TweenCore(target, d), o(target), to(t), power(p), hops(count < 1 ? 1 : count), local(l) {}
    void Begin(bool relative) override {
        from = local ? o.LocalPosition() : o.Position();
        if (relative) to = from + to;
    }
    void Apply(float e, float progress) override {
        Vec3 p = from + (to - from) * e;
        // The fraction of the current hop. The parabola below is 0 at both ends and reaches
        // `power` at the middle: with 2 hops, progress 0.75 gives 1.5, so hop is 0.5 and the
        // height 4 * power * 0.25. Plain progress keeps the hops equally long whatever the ease.
        const float hop = progress * float(hops) - std::floor(progress * float(hops));
        if (progress < 1.f) p.y += 4.f * power * hop * (1.f - hop);
        local ? o.SetLocalPosition(p) : o.SetPosition(p);
    }

    SceneObject& o;
    Vec3 from{0.f}, to;
    float power;
    int hops;
    bool local;
};

}  // namespace

// --- handle

std::shared_ptr<detail::TweenCore> Tween::Lock() const {
    // A finished core may still exist until the runner drops it. Treating it as gone makes the
    // setters that use Lock do nothing on it.
    auto core = core_.lock();
    return core && !core->finished ? core : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Lock()) c->ease = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Lock()) {
        // Zero would end the tween at time 0, so it counts as one run. A negative count never
        // meets the end test in Update and repeats until killed.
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
    // Takes the core even when finished, so that an OnComplete callback can still decide whether
    // the tween is kept; Update reads the flag after the callback.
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
    // A finished tween with autoKill set is about to leave the list and cannot be revived.
    if (!c || !c->owners.Alive() || (c->finished && c->autoKill)) return;
    c->finished = false;
    c->playing = true;
    c->elapsed = 0.f;
    // Shows the start value at once rather than a frame later. Before the first Begin there is no
    // start value to show, and with a delay the present value stays until it has passed.
    if (c->started && c->delay <= 0.f) ApplyAt(*c, 0.f);
}
void Tween::Kill(bool complete) {
    auto c = Lock();
    if (!c) return;
    if (complete && c->owners.Alive()) {
        // A tween killed during its delay has not read its start value yet, which the end value
        // may depend on.
        StartIfDue(*c);
        ApplyAt(*c, LoopProgress(*c, 0.f, true));
        Finish(*c);
    }
    c->finished = true;
    c->playing = false;
    // Set even if the caller had turned it off, or Restart could bring the killed tween back
    // before the runner drops it.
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
    // Counts the delay and all loops run so far, and still answers for a finished core that
    // exists.
    auto c = core_.lock();
    return c ? c->elapsed : 0.f;
}

// --- runner

Tweens& Tweens::Current() {
    return Engine::Current().tweens;
}

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
    core->fresh = stepping_;
    tweens_.push_back(core);
    return Tween(core);
}

void Tweens::Update(float deltaTime) {
    stepping_ = true;
    // Tweens added by callbacks lie past this count and wait for the next step. Nothing is erased
    // inside the loop, so the indices hold.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        auto t = tweens_[i];  // a copy: callbacks may add tweens and move the vector
        if (t->finished || t->fresh || !t->playing) continue;
        // Checked before anything is applied, as cores and setters hold bare references to their
        // objects.
        if (!t->owners.Alive()) {
            t->finished = true;
            continue;
        }
        t->elapsed += deltaTime;
        if (t->elapsed < t->delay) continue;
        StartIfDue(*t);
        const float time = t->elapsed - t->delay;
        // With duration 2 and 3 loops the end comes at 6 seconds after the delay.
        const bool atEnd = t->loops >= 0 && time >= t->duration * float(t->loops);
        ApplyAt(*t, LoopProgress(*t, time, atEnd));
        // The setter just called may have ended an owner, so it is asked again. The callback is
        // copied because it may replace onUpdate while running.
        if (t->onUpdate && t->owners.Alive()) {
            auto callback = t->onUpdate;
            callback();
        }
        if (atEnd && !t->finished && t->owners.Alive()) {
            Finish(*t);
            // Finish has cleared `playing`, so later steps pass over it unless the callback
            // restarted it. Play alone would reach the end again at the next step; Restart sets
            // the clock back.
            if (!t->autoKill) t->finished = false;  // kept, paused at its end
        }
    }
    stepping_ = false;
    std::erase_if(tweens_, [](auto& t) { return t->finished || !t->owners.Alive(); });
    for (auto& t : tweens_) t->fresh = false;
}

// --- factories

Tween TweenFloat(Owners owners, float from, float to, float duration, std::function<void(float)> set) {
    return Add<FloatCore>(std::move(owners), duration, from, to, std::move(set));
}

Tween TweenTo(Owners owners, std::function<float()> get, std::function<void(float)> set, float to,
              float duration) {
    return Add<ValueCore<float>>(std::move(owners), duration, std::move(get), std::move(set), to);
}
Tween TweenTo(Owners owners, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
              float duration) {
    return Add<ValueCore<Vec2>>(std::move(owners), duration, std::move(get), std::move(set), to);
}
Tween TweenTo(Owners owners, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
              float duration) {
    return Add<ValueCore<Vec3>>(std::move(owners), duration, std::move(get), std::move(set), to);
}
Tween TweenTo(Owners owners, std::function<Color()> get, std::function<void(Color)> set, Color to,
              float duration) {
    return Add<ValueCore<Color>>(std::move(owners), duration, std::move(get), std::move(set), to);
}

// The lambdas hold only a reference to the object, which is why it is passed as the owner too.
Tween TweenPosition(SceneObject& o, Vec3 to, float duration) {
    return TweenTo(
        o, [&o] { return o.Position(); }, [&o](Vec3 p) { o.SetPosition(p); }, to, duration);
}
Tween TweenLocalPosition(SceneObject& o, Vec3 to, float duration) {
    return TweenTo(
        o, [&o] { return o.LocalPosition(); }, [&o](Vec3 p) { o.SetLocalPosition(p); }, to, duration);
}
Tween TweenRotation(SceneObject& o, Vec3 euler, float duration, RotateMode mode) {
    return Add<RotationCore>(o, duration, euler, mode, false);
}
Tween TweenLocalRotation(SceneObject& o, Vec3 euler, float duration, RotateMode mode) {
    return Add<RotationCore>(o, duration, euler, mode, true);
}
Tween TweenScale(SceneObject& o, Vec3 to, float duration) {
    return TweenTo(
        o, [&o] { return o.LocalScale(); }, [&o](Vec3 s) { o.SetLocalScale(s); }, to, duration);
}
Tween TweenScale(SceneObject& o, float to, float duration) {
    return TweenScale(o, Vec3(to), duration);
}
Tween TweenJump(SceneObject& o, Vec3 to, float power, int count, float duration) {
    return Add<JumpCore>(o, duration, to, power, count, false);
}
Tween TweenLocalJump(SceneObject& o, Vec3 to, float power, int count, float duration) {
    return Add<JumpCore>(o, duration, to, power, count, true);
}

// The wait is the tween's duration, not its delay, and the callback is its completion. Kill() thus
// drops the call, while Kill(true) makes it at once if the owners are alive.
Tween DelayedCall(Owners owners, float delay, std::function<void()> callback) {
    Tween call = Add<detail::TweenCore>(std::move(owners), delay);
    call.SetEase(Ease::Linear).OnComplete(std::move(callback));
    return call;
}

}  // namespace engine
