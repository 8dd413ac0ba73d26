// The "Gameplay" scene asset: one root screen holding everything a level wires together (map,
// level, river, character with swiper, arrows, effects and overlay, cameras, progress panel,
// pools' templates, win effect). Visual pieces are templates found by name.
//
//   GameplaySceneBuilder::Register(engine.world, LevelFile::Read("my.json"));
//   SceneManager::Instance()->OpenScene(SceneID::Gameplay);
#pragma once

#include <optional>

#include "engine/World.h"
#include "level/LevelData.h"

namespace Orvo {

class GameplaySceneBuilder {
public:
    static constexpr const char* NAME = "Gameplay";

    // Registers the scene (and stand-ins for missing templates); `wipLevel`, when given, is played
    // by every load instead of the catalogue's level.
    static void Register(engine::World& world, std::optional<LevelData> wipLevel = std::nullopt);

private:
    static void Build(engine::World& world, const std::optional<LevelData>& wipLevel);
};

}  // namespace Orvo
