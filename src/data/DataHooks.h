// Connects the core's managers to this layer: the sound manager and vibration obey the player's
// preferences, and start-up starts remote configuration once analytics is usable.
//
//   InstallDataHooks();   // only by WireStartup(), which makes the whole wiring of a run
#pragma once

namespace Orvo {

void InstallDataHooks();

}  // namespace Orvo
