/*
 * Serves the theme held by the scene's LevelWorld. Select replaces that theme, and the other
 * methods look it up afresh through GetTheme on each call. Without a world or a theme, the name
 * and background colour fall back to ThemeService, CreateAnimal returns null and arrows are left
 * as they are.
 */
#include "gameplay/LevelThemeService.h"

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "level/AssetManager.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Theme.h"

namespace Orvo {

LevelThemeService::LevelThemeService(LevelWorld& world) : world_(&world) {}

Theme* LevelThemeService::GetTheme() const {
    const LevelWorld* world = world_.Get();
    return world ? world->theme : nullptr;
}

void LevelThemeService::Select(int32_t themeNumber) {
    LevelWorld* world = world_.Get();
    AssetManager* catalogue = AssetManager::Instance();
    if (!world || !catalogue) return;
    engine::Engine& e = engine::Engine::Current();
    // The old theme's object is given up before its pointer is overwritten, as nothing here could
    // reach it afterwards.
    if (world->theme) e.world.Destroy(world->theme->Owner());
    world->theme = &catalogue->GetTheme(themeNumber, e.random, e.world, &world->Owner());
    // Wiring comes after the new theme is set, and is skipped while the world has no level.
    if (world->level) world->Wire(*world->level);
}

std::string LevelThemeService::Name() const {
    const Theme* theme = GetTheme();
    return theme ? theme->name : ThemeService::Name();
}

engine::Color LevelThemeService::BackgroundColor() const {
    const Theme* theme = GetTheme();
    return theme ? theme->backgroundColor : ThemeService::BackgroundColor();
}

engine::SceneObject* LevelThemeService::CreateAnimal(engine::SceneObject& parent) {
    Theme* theme = GetTheme();
    if (!theme) return nullptr;
    engine::SceneObject* rig = ThemeService::CreateAnimal(parent);
    if (!rig) return nullptr;
    engine::SceneObject* model = theme->CreateAnimal(*rig);
    if (!model) {
        // A rig without a model is removed, so a failed call leaves no empty animal under the
        // parent.
        parent.GetWorld().Destroy(*rig);
        return nullptr;
    }
    // Child 0 of the rig, turned so that the rig's heading is the model's.
    model->SetAsFirstSibling();
    model->SetLocalEulerAngles({0.f, -90.f, 0.f});
    return rig;
}

void LevelThemeService::DressArrow(engine::SceneObject& arrow, int) {
    const Theme* theme = GetTheme();
    // A theme without arrow materials leaves the arrow's own in place.
    if (!theme || theme->arrowMaterials.empty()) return;
    for (auto* r : arrow.GetComponentsInChildren<engine::MeshRenderer>(true))
        r->SetSharedMaterials(theme->arrowMaterials);
}

}  // namespace Orvo
