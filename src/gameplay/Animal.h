// One member of the chain: the leader or a tail animal. Plays its animations, adds its share to
// the chain's running dust and keeps its heading. The model is the object's first child; jumps
// and crash poses move that child.
//
//   animal.Init(chainDust);
//   animal.Turn(0.f, 1.f);   // faces level +y
//   animal.Run();
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/AnimalAnimator.h"

namespace Orvo {

class Animal : public engine::Component {
public:
    enum class State : int32_t { Run = 0, Idle = 1, Other = 2 };

    // The model's animation controller, on this object's tree (so it dies with it); may be null.
    AnimalAnimator* animator = nullptr;
    engine::Weak<engine::ParticleSystem> dust;  // the chain's running dust, one effect for all
    State state = State::Other;

    // Dusts into `chainDust`, with no emission until the animal runs.
    void Init(engine::ParticleSystem* chainDust);
    void ShowRunFx(float rate);  // particles per second
    float DustRate() const { return dustRate; }
    // Adds the dust this animal raised in the last `seconds` where it stands. Inline: most frames
    // of a long tail's animals raise none.
    void EmitDust(float seconds) {
        if (dustRate <= 0.f) return;
        dustDue += dustRate * seconds;
        if (dustDue >= 1.f) EmitDustDue();
    }

    void Run();
    void Idle();
    void Sit();
    void Jump();
    void Hit();
    void Win();
    void ResetPosition();
    // Faces level direction (x, y).
    void Turn(float x, float y);
    void Chase(engine::Vec3 target) { Owner().SetLocalPosition(target); }

    engine::Vec2 Direction() const { return direction; }
    // The yaw in degrees that Turn gives a unit heading.
    static float Yaw(engine::Vec2 direction);

private:
    engine::SceneObject* Model() const;
    void EmitDustDue();  // the whole particles owed
    void Play(const char* animation);

    float dustRate = 0.f;
    float dustDue = 0.f;  // particles owed, less than one
    engine::Vec2 direction{1.f, 0.f};
    bool turned = false;  // the object faces `direction`
};

}  // namespace Orvo
