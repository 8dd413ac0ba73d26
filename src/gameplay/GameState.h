// A state of the level controller; each state overrides only what it uses.
#pragma once

namespace Orvo {

class GameState {
public:
    virtual ~GameState() = default;
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Execute() {}
};

}  // namespace Orvo
