// A screen covers the level: nothing moves.
#pragma once

#include "gameplay/GameState.h"

namespace Orvo {

class PauseState : public GameState {};

}  // namespace Orvo
