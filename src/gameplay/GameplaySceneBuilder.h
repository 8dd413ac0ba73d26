// The "Gameplay" scene asset: one root screen holding everything a level wires together (the
// level's world in its theme, character with swiper, arrows, effects and overlay, cameras, progress
// panel, pools' templates, win effect). Visual pieces are templates found by name: those of
// GameplayTemplates, registered with the scene, and WorldTemplates.
//
//   GameplaySceneBuilder::Register(engine.world, LevelFile::Load("my.json"));
//   SceneManager::Instance()->OpenScene(SceneID::Gameplay);
#pragma once

#include <optional>
#include <string>

#include "engine/World.h"
#include "gameplay/PlayServices.h"
#include "level/LevelData.h"

namespace Orvo {

class CameraController;

class GameplaySceneBuilder {
public:
    static constexpr const char* NAME = "Gameplay";

    // Registers the scene and the templates it is made of; `wipLevel`, when given, is played by
    // every load instead of the catalogue's level, its stars kept under `wipLevelName` (none when
    // empty); `services` go to every load's controller.
    static void Register(engine::World& world, std::optional<LevelData> wipLevel = std::nullopt,
                         PlayServices services = PlayServices::Current(), std::string wipLevelName = {});
    // The scene's cameras under `parent`: a tilted view from behind and above, and the light's
    // orthographic view for the shadow map, drawn first.
    static CameraController& AddCameras(engine::World& world, engine::SceneObject* parent = nullptr);

private:
    static void Build(engine::World& world, const std::optional<LevelData>& wipLevel,
                      const PlayServices& services, const std::string& wipLevelName);
};

}  // namespace Orvo
