/*
 * Registers by name the recipes from which the gameplay scene and its pools make their objects.
 * Registering builds nothing: each recipe is a function that runs when an object is instantiated,
 * creates it under the given parent and returns it. Animals share one rig and differ in the model
 * hung below it, particle effects differ only in the function that adds their system, and the
 * arrow and stun stars use meshes built in code.
 */
#include "gameplay/GameplayTemplates.h"

#include <glm/gtc/matrix_transform.hpp>

#include "data/ShopManager.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "gameplay/Animal.h"
#include "gameplay/AnimalAnimations.h"
#include "gameplay/Coin.h"
#include "gameplay/Effects.h"
#include "gameplay/Egg.h"
#include "gameplay/ModelAnimator.h"
#include "gameplay/TemplateNames.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::Vec3;
using engine::World;

// Chains three components on one object: Animal drives ModelAnimator, which drives Animator. They
// hold plain pointers to each other, which works because they belong to the same object. The model
// is not added here, so the caller or the theme hangs it below the rig.
SceneObject& AnimalRig(World& w, SceneObject* parent, const std::string& name,
                       std::shared_ptr<const engine::AnimatorController> animations) {
    SceneObject& rig = w.CreateObject(name, parent);
    auto& animator = rig.AddComponent<engine::Animator>();
    animator.controller = std::move(animations);
    auto& driver = rig.AddComponent<Orvo::ModelAnimator>();
    driver.animator = &animator;
    rig.AddComponent<Orvo::Animal>().animator = &driver;
    return rig;
}

// Calls the model's template directly, without registering it in the world, and so adds the look
// as a child of `parent`.
SceneObject& Look(World& w, SceneObject& parent, const std::string& model) {
    return engine::Model::TemplateFor(model)(w, &parent);
}

// A rig wearing "Models/" + `model`, turned so that the rig's heading is the model's, with the
// animations of its body plan; a model that cannot be loaded gives an empty look (logged once).
void RegisterAnimal(World& world, const std::string& name, const std::string& model) {
    // The function runs long after this call has returned, so it holds its own copies of both
    // strings.
    world.RegisterTemplate(
        name, [name, asset = "Models/" + model](World& w, SceneObject* parent) -> SceneObject& {
            const std::shared_ptr<const engine::Model> look = engine::Model::Load(asset);
            // Without a model there is no body plan to read, so the rig falls back to the bird
            // animations and still works as an animal.
            SceneObject& rig = AnimalRig(w, parent, name, look ? AnimationsFor(*look) : BirdAnimations());
            // Only the look is turned; the rig's own rotation stays free for its heading.
            Look(w, rig, asset).SetLocalEulerAngles({0.f, -90.f, 0.f});
            return rig;
        });
}

// A chevron lying flat 0.4 to 0.75 from the node's centre, pointing along -x (left at yaw 0),
// above the road so that it never fights with it.
std::shared_ptr<engine::Mesh> ArrowMesh() {
    // Built on the first call and then shared by every arrow, so a change to this mesh would show
    // on all of them.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("Arrow");
        engine::MeshBuilder b(*m);
        const Vec3 tip{-0.75f, 0.035f, 0.f};
        for (float side : {-1.f, 1.f}) {
            // Each arm is centred 0.12 back and 0.12 aside from the tip, then turned 45 degrees so
            // that its near end meets the other arm there. For side -1 the centre is (-0.63,
            // 0.035, -0.12) and the angle +45 degrees.
            const float angle = -45.f * side * engine::kDegToRad;
            const Vec3 center = tip + Vec3(0.12f, 0.f, 0.12f * side);
            b.SetTransform(
                glm::rotate(glm::translate(engine::Mat4(1.f), center), angle, Vec3(0.f, 1.f, 0.f)));
            b.Box({0.f, 0.f, 0.f}, {0.36f, 0.03f, 0.12f});
        }
        return m;
    }();
    return mesh;
}

// Three little stars circling over a stunned leader.
std::shared_ptr<engine::Mesh> StunMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>("Stun");
        engine::MeshBuilder b(*m);
        b.SetColor({1.f, 0.9f, 0.3f, 1.f});
        for (int i = 0; i < 3; ++i) {
            // The stars stand at 0, 120 and 240 degrees on a circle of radius 0.32: the first at z
            // 0.32, the others at x 0.28 and -0.28 with z -0.16.
            const float a = float(i) * 120.f * engine::kDegToRad;
            b.SetTransform(
                glm::translate(engine::Mat4(1.f), {0.32f * std::sin(a), 0.f, 0.32f * std::cos(a)}));
            b.Sphere({0.11f, 0.11f, 0.11f}, 6, 4);
        }
        return m;
    }();
    return mesh;
}

// The mesh may be shared between objects, but each call makes a new material, named after its
// object. These flat markers cast no shadows.
engine::MeshRenderer& AddMesh(SceneObject& o, std::shared_ptr<engine::Mesh> mesh) {
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    r.SetSharedMaterial(std::make_shared<engine::Material>(o.Name()));
    return r;
}

using AddEffect = engine::ParticleSystem& (*)(SceneObject&);
// The recipe keeps the `name` pointer and not a copy of the text, so pass a string that lives as
// long as the template.
void RegisterEffect(World& world, const char* name, AddEffect add) {
    world.RegisterTemplate(name, [name, add](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(name, parent);
        add(o);
        return o;
    });
}
}  // namespace

void GameplayTemplates::Register(World& world) {
    world.RegisterTemplate(TemplateName::Animal, [](World& w, SceneObject* parent) -> SceneObject& {
        return AnimalRig(w, parent, TemplateName::Animal, BirdAnimations());
    });
    RegisterAnimal(world, TemplateName::Leader, "hen");
    // The skins are read once, here, so the catalogue has to be filled before this call. A skin
    // with id "fox" gives "Characters/fox" and, if it names a follower, "Followers/fox"; an empty
    // model name registers nothing under that prefix.
    for (const CharacterSkin& skin : ShopManager::Instance()->CharacterSkins()) {
        if (!skin.model.empty()) RegisterAnimal(world, TemplateName::CharacterPrefix + skin.id, skin.model);
        if (!skin.follower.empty())
            RegisterAnimal(world, TemplateName::FollowerPrefix + skin.id, skin.follower);
    }
    // Both looks are built with every egg, and Egg gets a pointer to each.
    world.RegisterTemplate(TemplateName::Egg, [](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(TemplateName::Egg, parent);
        Orvo::Egg& egg = o.AddComponent<Orvo::Egg>();
        egg.eggModel = &Look(w, o, "Models/egg");
        egg.coinModel = &Look(w, o, "Models/coin");
        return o;
    });
    world.RegisterTemplate(TemplateName::Coin, [](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(TemplateName::Coin, parent);
        Look(w, o, "Models/coin");
        o.AddComponent<Orvo::Coin>();
        return o;
    });
    RegisterEffect(world, TemplateName::RunFx, AddRunDust);
    RegisterEffect(world, TemplateName::HitFx, AddHit);
    RegisterEffect(world, TemplateName::SmokeFx, AddSmoke);
    RegisterEffect(world, TemplateName::EggBreak, AddEggBreak);
    RegisterEffect(world, TemplateName::WinFx, AddConfetti);
    world.RegisterTemplate(TemplateName::StunFx, [](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(TemplateName::StunFx, parent);
        AddMesh(o, StunMesh());
        return o;
    });
    world.RegisterTemplate(TemplateName::Arrow, [](World& w, SceneObject* parent) -> SceneObject& {
        SceneObject& o = w.CreateObject(TemplateName::Arrow, parent);
        AddMesh(o, ArrowMesh());
        return o;
    });
}

}  // namespace Orvo
