/*
 * Enters a renderer in its world's list when it is enabled and takes it out when disabled.
 */
#include "engine/render/Renderer.h"

#include "engine/World.h"

namespace engine {

void Renderer::OnEnable() {
    World::Enlist(GetWorld().renderers_, *this);
}

void Renderer::OnDisable() {
    World::Delist(GetWorld().renderers_, *this);
}

}  // namespace engine
