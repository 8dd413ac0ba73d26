/*
 * Switches one animal between running, idling and one-off poses, and handles its dust and heading.
 * Poses and jumps move the model child, while Turn rotates the owner, so the two do not overwrite
 * each other. Run and Idle return early when already in their state; the one-off actions set
 * State::Other, which lets the next Run or Idle take effect.
 */
#include "gameplay/Animal.h"

#include <cmath>

#include "engine/Engine.h"

namespace Orvo {

void Animal::Init(engine::ParticleSystem* chainDust) {
    dust = chainDust;
    ShowRunFx(0.f);
}

void Animal::ShowRunFx(float rate) {
    dustRate = rate;
}

void Animal::EmitDustDue() {
    // Emits whole particles and carries the fraction over: at 10 per second, 0.25 s owes 2.5, so 2
    // are emitted and 0.5 stays. The debt is reduced even if the effect is gone.
    const int due = int(dustDue);
    dustDue -= float(due);
    if (engine::ParticleSystem* d = dust.Get()) d->EmitAt(Owner().Position(), due);
}

engine::SceneObject* Animal::Model() const {
    return Owner().ChildCount() > 0 ? &Owner().GetChild(0) : nullptr;
}

void Animal::Play(const char* animation) {
    // The random start time keeps animals that change state together from moving in step.
    if (animator) animator->Play(animation, engine::Engine::Current().random.Range(0.f, 0.9f));
}

void Animal::Run() {
    if (state == State::Run) return;
    state = State::Run;
    Play("Run");
    ShowRunFx(10.f);
}

void Animal::Idle() {
    if (state == State::Idle) return;
    state = State::Idle;
    Play("Idle3");
    ShowRunFx(0.f);
}

void Animal::Sit() {
    if (state == State::Other) return;
    state = State::Other;
    if (animator) animator->Play("Idle2", 0.f);
    ShowRunFx(0.f);
}

void Animal::Jump() {
    state = State::Other;
    ShowRunFx(0.f);
    if (engine::SceneObject* model = Model())
        engine::TweenLocalJump(*model, model->LocalPosition(), 0.8f, 1, 0.35f);
}

void Animal::Hit() {
    state = State::Other;
    if (engine::SceneObject* model = Model()) {
        engine::TweenLocalRotation(*model, {-90.f, -90.f, 0.f}, 0.5f);
        engine::TweenLocalPosition(*model, {-0.15f, 0.15f, 0.f}, 0.5f);
    }
    ShowRunFx(0.f);
}

void Animal::Win() {
    state = State::Other;
    if (animator) animator->SetTrigger("Falling");
    engine::DelayedCall(*this, 2.f, [this] {
        if (animator) animator->SetTrigger("Idle2");
    });
    ShowRunFx(0.f);
}

void Animal::ResetPosition() {
    // Leaving the idle state first gets past the early return in Idle, so the animation restarts
    // even for an animal that was idling.
    state = State::Other;
    if (engine::SceneObject* model = Model()) {
        model->SetLocalEulerAngles({0.f, -90.f, 0.f});
        model->SetLocalPosition({0.f, 0.f, 0.f});
    }
    Idle();
}

float Animal::Yaw(engine::Vec2 d) {
    // The sign of y picks the half turn that acos cannot tell apart: (1, 0) gives 180, (0, 1)
    // gives 90, (0, -1) gives -90 and (-1, 0) gives 0. The clamp keeps a rounded 1.0000001 from
    // making acos return NaN.
    const float sign = d.y < 0.f ? -1.f : 1.f;
    return sign * (180.f - std::acos(std::clamp(d.x, -1.f, 1.f)) * engine::kRadToDeg);
}

void Animal::Turn(float x, float y) {
    const engine::Vec2 d(x, y);
    const float length = glm::length(d);
    // Written as a negation so that a NaN length also returns here.
    if (!(length > 0.f)) return;  // no heading to take: keep the last one
    const engine::Vec2 unit = d / length;
    // Running straight on: the same heading again, but for rounding (below a fortieth of a degree).
    if (turned && glm::dot(unit, direction) > 1.f - 1e-7f) return;
    // Stored only when the rotation is applied, so a slow drift adds up against the last applied
    // heading until it is large enough to turn.
    direction = unit;
    turned = true;
    Owner().SetLocalEulerAngles({0.f, Yaw(direction), 0.f});
}

}  // namespace Orvo
