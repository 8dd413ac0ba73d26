// Connects the core's managers to this layer: the sound manager and vibration obey the player's
// preferences, and start-up starts remote configuration once analytics is usable.
//
//   InstallDataHooks();   // at start-up, before the start-up scene runs
#pragma once

namespace Orvo {

void InstallDataHooks();

}  // namespace Orvo
