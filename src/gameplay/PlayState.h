// The level is being played: the character is driven and no interstitial may show.
#pragma once

#include "gameplay/GameState.h"

namespace Orvo {

class Gameplay;

class PlayState : public GameState {
public:
    explicit PlayState(Gameplay& gameplay) : gameplay(gameplay) {}
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    Gameplay& gameplay;
};

}  // namespace Orvo
