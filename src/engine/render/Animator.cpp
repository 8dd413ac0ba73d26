#include "engine/render/Animator.h"

#include <algorithm>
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
    const std::vector<std::string>& names = controller->Nodes();
    nodes_.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SceneObject* o = names[i].empty() ? &Owner() : FindBelow(Owner(), names[i]);
        if (o) {
            nodes_[i] = {*o, o->LocalPosition(), o->LocalRotation(), o->LocalScale()};
            continue;
        }
        for (const auto& [name, state] : controller->States()) {
            const auto& motions = state.motions;
            if (std::any_of(motions.begin(), motions.end(),
                            [&](const Motion& m) { return m.node == names[i]; })) {
                Log::Warning(
                    Format("Animator on {0}: no node named {1} (state {2})", Owner().Name(), names[i], name));
                break;
            }
        }
    }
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

void Animator::Evaluate(const AnimationState& state, float time, std::vector<Pose>& poses) const {
    poses.resize(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i)
        poses[i] = {nodes_[i].position, nodes_[i].rotation, nodes_[i].scale};
    const float t = state.loop ? time - std::floor(time) : Clamp01(time);
    for (const PreparedMotion& m : controller->Prepared(state)) {
        Pose& p = poses[m.node];
        const float wave = std::sin(kTau * (m.cycles * t + m.phase));
        switch (m.kind) {
            case MotionKind::Bob:
                p.position += m.axis * (m.amplitude * wave + m.offset);
                break;
            case MotionKind::Hop:
                p.position += m.axis * (m.amplitude * std::abs(wave) + m.offset);
                break;
            case MotionKind::Swing:
                p.rotation = p.rotation * glm::angleAxis((m.amplitude * wave + m.offset) * kDegToRad, m.axis);
                break;
            case MotionKind::Rotate:
                p.rotation =
                    p.rotation * AngleAxis(m.amplitude * (m.cycles * t + m.phase) + m.offset, m.axis);
                break;
            case MotionKind::Squash: {
                const float s = 1.f + m.amplitude * wave + m.offset;
                const Vec3 a = glm::abs(m.axis);
                const float thin = 1.f / std::sqrt(std::max(s, 0.05f));
                p.scale *= a * s + (Vec3(1.f) - a) * thin;
                break;
            }
        }
    }
}

void Animator::Apply() {
    Evaluate(*state_, time_, poses_);
    const bool fading = previous_ && fade_ < 1.f;
    if (fading) Evaluate(*previous_, previousTime_, fading_);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        SceneObject* o = nodes_[i].object.Get();
        if (!o) continue;
        Pose p = poses_[i];
        if (fading) {
            const Pose& q = fading_[i];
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
