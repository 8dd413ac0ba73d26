/*
 * Turns a controller's states into poses that the scene nodes follow. Play chooses a state and its
 * shared sample table, Advance moves the normalized time, and Apply selects the row to show,
 * blending two rows during a crossfade. Nodes read that row through source_, so most of the work
 * is moving one pointer. Bind has to run before sampling because it records the rest poses the
 * samples are built from.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Searches depth first and returns the first match; a child's whole subtree comes before its next
// sibling. The root itself is not tested.
SceneObject* FindBelow(SceneObject& root, const std::string& name) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        SceneObject& c = root.GetChild(i);
        if (c.Name() == name) return &c;
        if (SceneObject* found = FindBelow(c, name)) return found;
    }
    return nullptr;
}
}  // namespace

Animator::~Animator() {
    // The nodes keep the pose they show.
    for (const Weak<SceneObject>& node : nodes_) {
        // source_ dies with this animator, so its followers must let go. Nodes that now follow
        // another source are left alone.
        if (SceneObject* o = node.Get(); o && o->FollowedPose() == &source_) o->FollowPose(nullptr);
    }
}

void Animator::Start() {
    Bind();
    // A state already chosen through Play before Start is kept.
    if (!state_ && controller && !controller->DefaultState().empty()) Play(controller->DefaultState());
}

void Animator::Bind() {
    // Without a controller nothing is marked as bound, so a later Play can still bind. Once bound,
    // names are not looked up again.
    if (bound_ || !controller) return;
    bound_ = true;
    const std::vector<std::string>& names = controller->Nodes();
    nodes_.resize(names.size());
    rest_.resize(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SceneObject* o = names[i].empty() ? &Owner() : FindBelow(Owner(), names[i]);
        if (o) {
            nodes_[i] = *o;
            rest_[i] = {o->LocalPosition(), o->LocalRotation(), o->LocalScale()};
            continue;
        }
        // A missing node keeps its empty slot, so indices still match the controller's order. The
        // warning names just the first state that moves it.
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
    // Replaying the current state only resets its time; it starts no crossfade. A transition of
    // zero sets the fade straight to 1, which also keeps Advance from dividing by zero.
    if (state_ && state_ != s) {
        previous_ = state_;
        previousPoses_ = poses_;
        previousTime_ = time_;
        fade_ = controller->transition > 0.f ? 0.f : 1.f;
    }
    if (state_ != s || !poses_) poses_ = controller->Sampled(*s, rest_);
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
    // The previous state shows only until the crossfade ends.
    if (fade_ < 1.f) {
        if (previous_) previousTime_ += dt / std::max(previous_->length, 1e-3f);
        fade_ = std::min(1.f, fade_ + dt / controller->transition);
    }
    // Time counts runs, not seconds: 0.1 s of a 0.4 s state adds 0.25. The floor guards against a
    // zero length.
    time_ += dt / std::max(state_->length, 1e-3f);
    if (!state_->loop && time_ >= 1.f) {
        if (const AnimationState* next =
                state_->next.empty() ? nullptr : controller->FindState(state_->next)) {
            // Play poses the nodes itself, hence the return. The next state starts at 0, dropping
            // any overshoot.
            Play(next->name);
            return;
        }
        time_ = 1.f;
    }
    Apply();
}

void Animator::Apply() {
    const NodePose* now = poses_->At(time_);
    const NodePose* row = now;
    const bool blending = previous_ && fade_ < 1.f;
    if (blending) {
        const NodePose* before = previousPoses_->At(previousTime_);
        blended_.resize(nodes_.size());
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const NodePose &p = now[i], &q = before[i];
            // A fade of 0 gives the old pose and 1 the new one; at 0.2, heights 0 and 1 blend to
            // 0.2.
            blended_[i] = {glm::mix(q.position, p.position, fade_), glm::slerp(q.rotation, p.rotation, fade_),
                           glm::mix(q.scale, p.scale, fade_)};
        }
        row = blended_.data();
    }
    if (!source_.row || source_.broken) {  // the first pose, or a node was taken away
        source_.row = row;
        // While blending, the row's address can stay the same as its contents change, so comparing
        // pointers is not enough. Otherwise an unchanged row needs no work.
        Follow();
    } else if (row != source_.row || blending) {
        source_.row = row;
        Owner().PoseMoved();
    }
}

void Animator::Follow() {
    source_.broken = false;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        SceneObject* o = nodes_[i].Get();
        // Nodes that were destroyed or moved out from under the owner are skipped. The index tells
        // each node its place in the row.
        if (o && (o == &Owner() || o->IsChildOf(Owner()))) o->FollowPose(&source_, uint32_t(i));
    }
    Owner().PoseMoved();
}

}  // namespace engine
