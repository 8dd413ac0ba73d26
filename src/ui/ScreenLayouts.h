// The layouts of the screens around play, one builder per scene asset; Screens.cpp registers them.
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace Orvo {

void BuildHome(engine::World& w);
void BuildComplete(engine::World& w);
void BuildRevive(engine::World& w);
void BuildGlobal(engine::World& w);
void BuildRate(engine::World& w);
void BuildExit(engine::World& w);
void BuildCharacterShop(engine::World& w);

}  // namespace Orvo
