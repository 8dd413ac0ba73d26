// The leader ran into its tail: pay what was earned and open the revive screen.
#pragma once

#include "gameplay/GameState.h"

namespace Orvo {

class Gameplay;

class LoseState : public GameState {
public:
    explicit LoseState(Gameplay& gameplay) : gameplay(gameplay) {}
    void Enter() override;

private:
    Gameplay& gameplay;
};

}  // namespace Orvo
