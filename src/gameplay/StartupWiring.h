// The hooks that connect the layers of one run, made in their one right order: the core's managers
// to the player's preferences and to configuration (which start-up starts once analytics is
// usable), then configuration to the run's ads (PlayServices), which it starts each time it has
// copied the remote values. The game, the tools and the tests that play through configuration call it once,
// after making the engine and before the start-up scene runs.
//
//   engine::Engine engine({.dataFolder = folder});
//   WireStartup();
#pragma once

namespace Orvo {

void WireStartup();

}  // namespace Orvo
