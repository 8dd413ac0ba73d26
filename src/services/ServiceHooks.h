// Connects the layers below to this one: configuration starts the ad policy each time it has
// copied the remote values.
//
//   InstallServiceHooks();   // at start-up, before the start-up scene runs
#pragma once

namespace Orvo {

void InstallServiceHooks();

}  // namespace Orvo
