#include "engine/render/Animator.h"

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr float kTau = 6.28318530718f;

SceneObject* FindBelow(SceneObject& root, const std::string& name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        SceneObject& c = root.GetChild(i);
        if (c.Name() == name) return &c;
        if (SceneObject* found = FindBelow(c, name)) return found;
    }
    return nullptr;
}
}  // namespace

void Animator::Start() {
    Bind();
    if (!state_ && controller && !controller->DefaultState().empty()) Play(controller->DefaultState());
}

void Animator::Bind() {
    if (bound_ || !controller) return;
    bound_ = true;
    for (const auto& [name, state] : controller->States()) {
        for (const Motion& m : state.motions) {
            if (FindBound(m.node)) continue;
            SceneObject* o = m.node.empty() ? &Owner() : FindBelow(Owner(), m.node);
            if (!o) {
                Log::Warning(
                    Format("Animator on {0}: no node named {1} (state {2})", Owner().Name(), m.node, name));
                continue;
            }
            nodes_.push_back({m.node, *o, o->LocalPosition(), o->LocalRotation(), o->LocalScale()});
        }
    }
}

Animator::Bound* Animator::FindBound(const std::string& node) {
    for (Bound& b : nodes_) {
        if (b.name == node) return &b;
    }
    return nullptr;
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
    const AnimationState* s = controller ? controller->FindState(state) : nullptr;
    if (!s) {
        Log::Warning(Format("Animator on {0} has no state {1}", Owner().Name(), state));
        return;
    }
    Bind();
    if (state_ && state_ != s) {
        previous_ = state_;
        previousTime_ = time_;
        fade_ = controller->transition > 0.f ? 0.f : 1.f;
    }
    state_ = s;
    time_ = normalizedTime;
    Apply();
}

void Animator::SetTrigger(const std::string& trigger) {
    const AnimationState* s = controller ? controller->TriggerTarget(trigger) : nullptr;
    if (!s) {
        Log::Warning(Format("Animator on {0} has no trigger {1}", Owner().Name(), trigger));
        return;
    }
    Play(s->name);
}

bool Animator::HasState(const std::string& state) const {
    return controller && controller->FindState(state);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

void Animator::Update() {
    Advance(Engine::Current().time.DeltaTime());
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    const float dt = seconds * speed;
    if (previous_) previousTime_ += dt / std::max(previous_->length, 1e-3f);
    if (fade_ < 1.f) fade_ = std::min(1.f, fade_ + dt / controller->transition);
    time_ += dt / std::max(state_->length, 1e-3f);
    if (!state_->loop && time_ >= 1.f) {
        if (const AnimationState* next =
                state_->next.empty() ? nullptr : controller->FindState(state_->next)) {
            Play(next->name);
            return;
        }
        time_ = 1.f;
    }
    Apply();
}

Animator::Pose Animator::Evaluate(const Bound& node, const AnimationState* state, float time) const {
    Pose p{node.position, node.rotation, node.scale};
    if (!state) return p;
    const float t = state->loop ? time - std::floor(time) : Clamp01(time);
    for (const Motion& m : state->motions) {
        if (m.node != node.name) continue;
        const float wave = std::sin(kTau * (m.cycles * t + m.phase));
        const Vec3 axis = glm::length(m.axis) > 0.f ? glm::normalize(m.axis) : Vec3(0.f, 1.f, 0.f);
        switch (m.kind) {
            case MotionKind::Bob:
                p.position += axis * (m.amplitude * wave + m.offset);
                break;
            case MotionKind::Hop:
                p.position += axis * (m.amplitude * std::abs(wave) + m.offset);
                break;
            case MotionKind::Swing:
                p.rotation = p.rotation * AngleAxis(m.amplitude * wave + m.offset, axis);
                break;
            case MotionKind::Rotate:
                p.rotation = p.rotation * AngleAxis(m.amplitude * (m.cycles * t + m.phase) + m.offset, axis);
                break;
            case MotionKind::Squash: {
                const float s = 1.f + m.amplitude * wave + m.offset;
                const Vec3 a = glm::abs(axis);
                const float thin = 1.f / std::sqrt(std::max(s, 0.05f));
                p.scale *= a * s + (Vec3(1.f) - a) * thin;
                break;
            }
        }
    }
    return p;
}

void Animator::Apply() {
    for (const Bound& b : nodes_) {
        SceneObject* o = b.object.Get();
        if (!o) continue;
        Pose p = Evaluate(b, state_, time_);
        if (previous_ && fade_ < 1.f) {
            const Pose q = Evaluate(b, previous_, previousTime_);
            p.position = glm::mix(q.position, p.position, fade_);
            p.rotation = glm::slerp(q.rotation, p.rotation, fade_);
            p.scale = glm::mix(q.scale, p.scale, fade_);
        }
        o->SetLocalPosition(p.position);
        o->SetLocalRotation(p.rotation);
        o->SetLocalScale(p.scale);
    }
}

}  // namespace engine
