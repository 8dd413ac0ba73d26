/*
 * Registers simple templates for the names gameplay creates objects by, each only if the world has
 * none under that name. Templates that should take precedence therefore have to be registered
 * before this runs. The objects carry the components and children set up here, but no meshes.
 */
#include "gameplay/PlaceholderTemplates.h"

#include "gameplay/Animal.h"
#include "gameplay/Coin.h"
#include "gameplay/Effect.h"
#include "gameplay/Egg.h"

namespace Orvo {

namespace {
using engine::SceneObject;
using engine::World;

void Offer(World& world, const char* name, engine::Template::Builder build) {
    if (!world.HasTemplate(name)) world.RegisterTemplate(name, std::move(build));
}

SceneObject& MakeAnimal(World& w, SceneObject* parent, const char* name) {
    SceneObject& o = w.CreateObject(name, parent);
    // The model is the rig's first child and turned by -90 degrees, the same layout
    // LevelThemeService gives its animals.
    w.CreateObject("Model", &o).SetLocalEulerAngles({0.f, -90.f, 0.f});
    o.AddComponent<Animal>();
    return o;
}

SceneObject& MakeEffect(World& w, SceneObject* parent, const char* name) {
    SceneObject& o = w.CreateObject(name, parent);
    o.AddComponent<Effect>();
    return o;
}
}  // namespace

void PlaceholderTemplates::Register(World& world) {
    // The leader and the tail animals are built alike and differ only in name.
    Offer(world, "Leader",
          [](World& w, SceneObject* p) -> SceneObject& { return MakeAnimal(w, p, "Leader"); });
    Offer(world, "Animal",
          [](World& w, SceneObject* p) -> SceneObject& { return MakeAnimal(w, p, "Animal"); });
    Offer(world, "Egg", [](World& w, SceneObject* p) -> SceneObject& {
        SceneObject& o = w.CreateObject("Egg", p);
        Egg& egg = o.AddComponent<Egg>();
        // The egg refers to both of its models, so they are made here as its children.
        egg.eggModel = &w.CreateObject("EggModel", &o);
        egg.coinModel = &w.CreateObject("CoinModel", &o);
        return o;
    });
    Offer(world, "Coin", [](World& w, SceneObject* p) -> SceneObject& {
        SceneObject& o = w.CreateObject("Coin", p);
        o.AddComponent<Coin>();
        return o;
    });
    for (const char* fx : {"RunFx", "EggBreak", "HitFx", "SmokeFx", "WinFx"}) {
        // The lambda keeps a copy of the pointer; it refers to a string literal, so it stays valid
        // when the builder runs long after this loop.
        Offer(world, fx, [fx](World& w, SceneObject* p) -> SceneObject& { return MakeEffect(w, p, fx); });
    }
    // These names get an object without any component added.
    for (const char* bare : {"RoadEnd", "RoadStraight", "RoadCorner", "RoadT", "RoadCrossing", "BridgeRamp",
                             "TunnelRamp", "RoadDot", "River", "RiverCorner", "Arrow", "StunFx"}) {
        Offer(world, bare,
              [bare](World& w, SceneObject* p) -> SceneObject& { return w.CreateObject(bare, p); });
    }
}

}  // namespace Orvo
