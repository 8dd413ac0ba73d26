/*
 * Takes the light's direction from its owner, and finds the main light by scanning the current
 * world on each call.
 */
#include "engine/render/Light.h"

#include "engine/Engine.h"

namespace engine {

Vec3 Light::Direction() const {
    return Owner().Forward();
}

Light* Light::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    for (Light* l : Engine::Current().world.FindObjectsOfType<Light>()) {
        if (l->Enabled()) return l;
    }
    return nullptr;
}

}  // namespace engine
