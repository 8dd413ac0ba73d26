// The scene assets of the screens around play (home, complete, revive, coin counter, shop, rate
// and exit popups), registered under their scene names for the scene manager to open.
//
//   RegisterScreens(engine.world);
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace Orvo {

void RegisterScreens(engine::World& world);

}  // namespace Orvo
