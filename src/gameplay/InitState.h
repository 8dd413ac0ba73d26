// Builds the level, shows the screens over it and starts play at once.
#pragma once

#include "gameplay/GameState.h"

namespace Orvo {

class Gameplay;

class InitState : public GameState {
public:
    explicit InitState(Gameplay& gameplay) : gameplay(gameplay) {}
    void Enter() override;

private:
    Gameplay& gameplay;
};

}  // namespace Orvo
