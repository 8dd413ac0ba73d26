// The gameplay scene's root screen: actions for the scene's controls (restart, next, previous,
// editor). The back button does nothing while only the level is on top.
#pragma once

#include "core/SceneBase.h"

namespace Orvo {

class Gameplay;

class GameplayScene : public Scene {
public:
    GameplayScene() { aliveAfterClose = false; }  // every reload builds a fresh level

    Gameplay* gameplay = nullptr;

    void Restart();
    void Next();
    void Prev();
    void Edit();
};

}  // namespace Orvo
