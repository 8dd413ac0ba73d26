// Holds the current game state; a change to the state already current is ignored.
#pragma once

#include "gameplay/GameState.h"

namespace Orvo {

class GameStateManager {
public:
    GameState* CurrentState = nullptr;

    void ChangeState(GameState* next) {
        if (next == CurrentState) return;
        if (CurrentState) CurrentState->Exit();
        CurrentState = next;
        if (next) next->Enter();
    }
    void Update() {
        if (CurrentState) CurrentState->Execute();
    }
};

}  // namespace Orvo
