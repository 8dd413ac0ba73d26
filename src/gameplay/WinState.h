// The last egg was taken: settle the level and open the complete screen.
#pragma once

#include "gameplay/GameState.h"

namespace Orvo {

class Gameplay;

class WinState : public GameState {
public:
    explicit WinState(Gameplay& gameplay) : gameplay(gameplay) {}
    void Enter() override;

private:
    Gameplay& gameplay;
};

}  // namespace Orvo
