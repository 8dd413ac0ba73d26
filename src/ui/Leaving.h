// The way out of the complete and revive screens: ask for an interstitial, close the screen and
// reload the level behind the loading shield.
#pragma once

#include "core/SceneID.h"

namespace Orvo {

void LeaveToNextLoad(SceneID screen);

}  // namespace Orvo
