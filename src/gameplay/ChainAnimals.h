// Which animals the chain is made of: the leader of the selected skin, and tail animals that are
// the skin's own follower or, without one, one of the theme's animal models on the animal rig.
//
//   Animal* leader = ChainAnimals::CreateLeader(world, parent, dust);
//   Animal* animal = ChainAnimals::CreateTailAnimal(world, parent, theme, dust);
#pragma once

#include <string>

#include "engine/World.h"

namespace engine {
class ParticleSystem;
}

namespace Orvo {

class Animal;
class Theme;

namespace ChainAnimals {

// Both make the animal under `parent`, raising its running dust in `dust`.
// The leader of the selected skin, "Characters/" + its name, else the default leader (logged
// once); null (logged) when it cannot be made.
Animal* CreateLeader(engine::World& world, engine::SceneObject& parent, engine::ParticleSystem* dust);
// The selected skin's own follower ("Followers/" + skin), else the "Animal" rig holding one of
// `theme`'s animal models as its first child; null without either.
Animal* CreateTailAnimal(engine::World& world, engine::SceneObject& parent, Theme* theme,
                         engine::ParticleSystem* dust);

}  // namespace ChainAnimals
}  // namespace Orvo
