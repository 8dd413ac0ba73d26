// The object templates the gameplay scene is made of, from the models and ready-made effects:
// "Animal" (an animal rig: Animal, Animator with the bird animations, ModelAnimator; the theme adds
// the model), "Leader" (the rig with the hen), for every skin of the catalogue its leader
// "Characters/" + id and, when it names one, its tail animal "Followers/" + id (rigs wearing the
// skin's models), "Egg" (egg and coin looks), "Coin", the effects
// "RunFx", "HitFx", "SmokeFx", "EggBreak", "WinFx" and "StunFx", and the direction "Arrow".
// A missing model gives an empty look and one error naming the file, never a crash.
//
//   GameplayTemplates::Register(world);   // by the gameplay scene, before it is built
#pragma once

#include "engine/World.h"

namespace Orvo {

class GameplayTemplates {
public:
    static void Register(engine::World& world);
};

}  // namespace Orvo
