/*
 * Lists each light in its world while enabled, and picks the main light from that list.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/World.h"

namespace engine {

Vec3 Light::Direction() const {
    return Owner().Forward();
}

Light* Light::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Light* l : Engine::Current().world.Lights()) {
        // A light being destroyed may still be listed.
        if (!l->IsDestroying()) return l;
    }
    return nullptr;
}

void Light::OnEnable() {
    World::Enlist(GetWorld().lights_, *this);
}

void Light::OnDisable() {
    World::Delist(GetWorld().lights_, *this);
}

}  // namespace engine
