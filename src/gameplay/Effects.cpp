/*
 * Builds each effect by attaching a ParticleSystem to the given object, setting its fields and
 * returning a reference for further tuning. Running dust emits steadily, while the others start
 * from Burst, which prepares a single burst that waits to be played, and then override what
 * differs. The egg break and the confetti also share one material.
 */
#include "gameplay/Effects.h"

#include <memory>

namespace Orvo {

namespace {
using engine::Color;
using engine::ParticleShape;
using engine::ParticleSystem;

// Square, not round: confetti and shell pieces.
std::shared_ptr<engine::Material> Flakes() {
    // Built on the first call and kept for the rest of the run, so a change to this material shows
    // in every effect that uses it.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("Flakes", Color(1.f), engine::Shader::Unlit());
        m->transparent = true;
        return m;
    }();
    return material;
}

// A one-shot effect: one burst, no emission over time, not started until played.
ParticleSystem& Burst(engine::SceneObject& object, int count) {
    auto& p = object.AddComponent<ParticleSystem>();
    p.loop = false;
    p.playOnAwake = false;
    p.rateOverTime = 0.f;
    p.bursts = {{0.f, count}};
    return p;
}
}  // namespace

ParticleSystem& AddRunDust(engine::SceneObject& object) {
    auto& p = object.AddComponent<ParticleSystem>();
    // With lifetimes of 0.4 to 0.7 seconds, 10 particles per second keeps roughly 4 to 7 alive at
    // once.
    p.rateOverTime = 10.f;
    p.shape = ParticleShape::Hemisphere;
    p.radius = 0.08f;
    p.startLifetime = {0.4f, 0.7f};
    p.startSpeed = {0.15f, 0.35f};
    p.startSize = {0.07f, 0.13f};
    p.startColorA = Color(0.93f, 0.88f, 0.76f, 0.9f);
    p.startColorB = Color(0.85f, 0.8f, 0.68f, 0.9f);
    // Negative gravity lets the dust drift upwards.
    p.gravity = -0.3f;
    p.endSize = 1.8f;
    return p;
}

ParticleSystem& AddHit(engine::SceneObject& object) {
    ParticleSystem& p = Burst(object, 14);
    // Just longer than the longest lifetime of 0.45, so the sparks are gone before the effect's
    // time is up.
    p.duration = 0.5f;
    p.shape = ParticleShape::Sphere;
    p.startLifetime = {0.25f, 0.45f};
    p.startSpeed = {1.5f, 2.5f};
    p.startSize = {0.08f, 0.14f};
    p.startColorA = Color(1.f, 0.95f, 0.5f, 1.f);
    p.startColorB = Color(1.f, 0.6f, 0.3f, 1.f);
    p.drag = 4.f;
    p.endSize = 0.3f;
    return p;
}

ParticleSystem& AddSmoke(engine::SceneObject& object) {
    ParticleSystem& p = Burst(object, 12);
    p.duration = 1.f;
    p.shape = ParticleShape::Hemisphere;
    p.radius = 0.15f;
    p.startLifetime = {0.6f, 1.f};
    p.startSpeed = {0.3f, 0.7f};
    p.startSize = {0.18f, 0.28f};
    p.startColorA = Color(1.f, 1.f, 1.f, 0.85f);
    p.startColorB = Color(0.88f, 0.9f, 0.95f, 0.85f);
    p.gravity = -0.4f;
    p.drag = 1.5f;
    p.endSize = 1.6f;
    return p;
}

ParticleSystem& AddEggBreak(engine::SceneObject& object) {
    ParticleSystem& p = Burst(object, 16);
    p.SetSharedMaterial(Flakes());
    p.duration = 1.f;
    p.shape = ParticleShape::Cone;
    p.coneAngle = 60.f;
    p.startLifetime = {0.5f, 0.8f};
    p.startSpeed = {1.2f, 2.f};
    p.startSize = {0.04f, 0.08f};
    p.startColorA = Color(1.f, 0.96f, 0.86f, 1.f);
    p.startColorB = Color(0.98f, 0.88f, 0.65f, 1.f);
    // The range is symmetric around zero, so pieces tumble in both directions.
    p.startSpin = {-400.f, 400.f};
    // Positive, unlike dust and smoke, so the shell pieces fall.
    p.gravity = 6.f;
    p.endColor = Color(1.f, 1.f, 1.f, 0.3f);
    return p;
}

ParticleSystem& AddConfetti(engine::SceneObject& object) {
    ParticleSystem& p = Burst(object, 80);
    p.SetSharedMaterial(Flakes());
    // Overrides the one-shot setting from Burst: once played, the 80 pieces are thrown again every
    // 2.5 seconds. The longest lifetime equals that duration, so one burst has faded when the next
    // begins. Burst's playOnAwake stays false, so confetti still has to be started.
    p.loop = true;
    p.duration = 2.5f;
    p.shape = ParticleShape::Cone;
    p.coneAngle = 40.f;
    p.radius = 0.2f;
    p.startLifetime = {2.f, 2.5f};
    p.startSpeed = {3.f, 5.f};
    p.startSize = {0.08f, 0.14f};
    p.startColorA = Color(1.f, 0.45f, 0.6f, 1.f);
    p.startColorB = Color(0.35f, 0.7f, 1.f, 1.f);
    p.startSpin = {-540.f, 540.f};
    p.gravity = 3.f;
    p.drag = 1.2f;
    p.endColor = Color(1.f, 1.f, 1.f, 0.6f);
    return p;
}

}  // namespace Orvo
