// The in-level progress panel on the gameplay canvas: a white card at the top centre, clear of the
// tuning gear in the top left corner, with the level caption, the eggs taken as "a/b" and a
// filling bar. Its images take no touches, so a swipe may start on it.
//
//   gameplay.levelProgressUI = &BuildLevelProgressPanel(world, hud);
#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace Orvo {

class LevelProgressUI;

// Builds the card under `canvas`; returns its LevelProgressUI, already showing through the card.
LevelProgressUI& BuildLevelProgressPanel(engine::World& world, engine::SceneObject& canvas);

}  // namespace Orvo
