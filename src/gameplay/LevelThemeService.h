// The theme service of the gameplay scene, backed by the level's Theme: Select loads the theme the
// catalogue's theme list gives the level and hands it to the level's world; tail animals are the
// "Animal" rig with one of the theme's animal models; arrows wear the theme's arrow materials.
//
//   GameServices::Current().theme = std::make_shared<LevelThemeService>(levelWorld);
#pragma once

#include "engine/Object.h"
#include "gameplay/GameServices.h"

namespace Orvo {

class LevelWorld;
class Theme;

class LevelThemeService : public ThemeService {
public:
    explicit LevelThemeService(LevelWorld& world);

    void Select(int32_t themeNumber) override;
    std::string Name() const override;
    engine::Color BackgroundColor() const override;
    // The "Animal" rig under `parent` holding a random model of the theme as its first child.
    engine::SceneObject* CreateAnimal(engine::SceneObject& parent) override;
    void DressArrow(engine::SceneObject& arrow, int index) override;

private:
    Theme* GetTheme() const;

    engine::Weak<LevelWorld> world_;  // the scene's; a later scene finds it gone
};

}  // namespace Orvo
