#include "gameplay/GameServices.h"

#include "core/SceneManager.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"

namespace Orvo {

namespace {
bool SceneExists(SceneID scene) {
    return engine::Engine::Current().world.HasScene(SceneNames::GetSceneName(scene));
}
}  // namespace

void ScreenService::OpenScene(SceneID scene) {
    if (!SceneExists(scene)) return;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenScene(scene);
}

void ScreenService::OpenPopup(SceneID popup) {
    if (!SceneExists(popup)) return;
    if (SceneManager* manager = SceneManager::Instance()) manager->OpenPopup(popup);
}

engine::SceneObject* ThemeService::CreateAnimal(engine::SceneObject& parent) {
    engine::World& world = parent.GetWorld();
    return world.Instantiate(world.FindTemplate("Animal"), &parent);
}

GameServices& GameServices::Current() {
    static GameServices services;
    static uint64_t run = 0;
    const uint64_t current = engine::Engine::Current().RunId();
    if (run != current) {
        run = current;
        services = GameServices{};
    }
    return services;
}

}  // namespace Orvo
