/*
 * Turns the selected skin into template names, instantiates the match under the parent and passes
 * the object to AsAnimal, the last step of both public calls. A null object goes through that step
 * as null, so callers must check the result. The only state used here is a flag in the engine's
 * state, for the missing skin warning.
 */
#include "gameplay/ChainAnimals.h"

#include <utility>

#include "data/Profile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/Animal.h"
#include "gameplay/TemplateNames.h"
#include "level/Theme.h"

namespace Orvo::ChainAnimals {

namespace {
std::string LeaderTemplate(const engine::World& world) {
    const Profile* profile = Profile::Instance();
    if (!profile || profile->CharacterSkinName().empty()) return TemplateName::Leader;
    const std::string skin = TemplateName::CharacterPrefix + profile->CharacterSkinName();
    if (world.HasTemplate(skin)) return skin;
    struct Warned {
        bool once = false;
    };
    // The exchange sets the flag and returns its old value, so the first miss logs. The flag is
    // not per skin: a different missing skin later falls back silently.
    if (!std::exchange(engine::Engine::Current().state.Get<Warned>().once, true)) {
        engine::Log::Warning(
            engine::Format("No leader '{0}' for the selected skin: the default leader runs", skin));
    }
    return TemplateName::Leader;
}

engine::SceneObject* CreateTailObject(engine::World& world, engine::SceneObject& parent, Theme* theme) {
    // A skin that names its own follower is followed by it, whatever the theme.
    const Profile* profile = Profile::Instance();
    const std::string follower =
        TemplateName::FollowerPrefix + (profile ? profile->CharacterSkinName() : std::string());
    if (world.HasTemplate(follower)) return world.Instantiate(world.FindTemplate(follower), &parent);
    // Checked only after the follower, which needs no theme.
    if (!theme) return nullptr;
    engine::SceneObject* rig = world.Instantiate(world.FindTemplate(TemplateName::Animal), &parent);
    if (!rig) return nullptr;
    engine::SceneObject* model = theme->CreateAnimal(*rig);
    if (!model) {
        // Without a model the rig would stay under the parent as an empty member, so it goes too.
        world.Destroy(*rig);
        return nullptr;
    }
    // Child 0 of the rig, turned so that the rig's heading is the model's.
    model->SetAsFirstSibling();
    model->SetLocalEulerAngles({0.f, -90.f, 0.f});
    return rig;
}

Animal* AsAnimal(engine::SceneObject* object, engine::ParticleSystem* dust) {
    if (!object) return nullptr;
    Animal* animal = object->GetComponent<Animal>();
    // A template may bring its own Animal; adding one only when absent avoids a second, and Init
    // runs either way.
    if (!animal) animal = &object->AddComponent<Animal>();
    animal->Init(dust);
    return animal;
}
}  // namespace

Animal* CreateLeader(engine::World& world, engine::SceneObject& parent, engine::ParticleSystem* dust) {
    const std::string skin = LeaderTemplate(world);
    Animal* leader = AsAnimal(world.Instantiate(world.FindTemplate(skin), &parent), dust);
    if (!leader) engine::Log::Error(engine::Format("The leader '{0}' cannot be made", skin));
    return leader;
}

Animal* CreateTailAnimal(engine::World& world, engine::SceneObject& parent, Theme* theme,
                         engine::ParticleSystem* dust) {
    return AsAnimal(CreateTailObject(world, parent, theme), dust);
}

}  // namespace Orvo::ChainAnimals
