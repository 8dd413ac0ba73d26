/*
 * Registers the scene whose builder creates the SceneManager on its own object first, then the
 * GameManager on a second one.
 */
#include "app/StartupScene.h"

#include "core/GameManager.h"
#include "core/SceneManager.h"

namespace app {

void RegisterStartupScene(engine::World& world) {
    world.RegisterScene(kStartupScene, [](engine::World& w, engine::Scene&) {
        w.CreateObject("SceneManager").AddComponent<Orvo::SceneManager>();
        w.CreateObject("GameManager").AddComponent<Orvo::GameManager>();
    });
}

}  // namespace app
