// Ready-made particle effects: running dust, crash hit, smoke puff, egg break and win confetti.
// Each adds a configured ParticleSystem to `object`.
#pragma once

#include "engine/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace Orvo {

engine::ParticleSystem& AddRunDust(engine::SceneObject& object);
engine::ParticleSystem& AddHit(engine::SceneObject& object);
engine::ParticleSystem& AddSmoke(engine::SceneObject& object);
engine::ParticleSystem& AddEggBreak(engine::SceneObject& object);
engine::ParticleSystem& AddConfetti(engine::SceneObject& object);

}  // namespace Orvo
