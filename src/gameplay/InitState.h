// Builds the level, shows the screens over it and starts play at once. A level that cannot be built
// is told to the player and skipped for the catalogue's next one; when none can be built, the home
// screen shows over the empty level.
#pragma once

#include <cstdint>

#include "gameplay/GameState.h"

namespace Orvo {

class Gameplay;

class InitState : public GameState {
public:
    explicit InitState(Gameplay& gameplay) : gameplay(gameplay) {}
    void Enter() override;

private:
    void OpenPlayScreens();
    void SkipUnplayableLevel(int32_t failedInARow);

    Gameplay& gameplay;
};

}  // namespace Orvo
