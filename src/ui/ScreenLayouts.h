// The layouts of the screens around play, one builder per scene asset; Screens.cpp registers them.
#pragma once

namespace engine {
class World;
}  // namespace engine

namespace Orvo {

// Canvas units from the top where the screens' corner items start, clear of the play hud.
inline constexpr float kBelowHud = 240.f;

void BuildHome(engine::World& w);
void BuildComplete(engine::World& w);
void BuildRevive(engine::World& w);
void BuildGlobal(engine::World& w);
void BuildRate(engine::World& w);
void BuildExit(engine::World& w);
void BuildCharacterShop(engine::World& w);

}  // namespace Orvo
