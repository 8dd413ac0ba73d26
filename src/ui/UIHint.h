// The hint button over play, shown while the leader waits at an intersection and no screen covers
// the level. A tap asks the solver for the next swipe of a win from there: where there is one, it
// costs Config.HintCost coins, or a rewarded video when the coins are short, and its arrow pulses;
// where no win is left, the player is told so and offered the revive (a video) or a restart.
// Lives on the coin counter's overlay, which stays open for the run, in the corner across from it.
//
//   BuildHintButton(world, overlayRoot);
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/Clicks.h"

namespace engine {
class World;
}

namespace Orvo {

class UIHint : public engine::Component {
public:
    engine::Weak<engine::SceneObject> hintButton;
    engine::Weak<engine::Text> costText;           // the cost on the button's badge
    engine::Weak<engine::SceneObject> costCoin;    // on the badge while the coins reach
    engine::Weak<engine::SceneObject> costVideo;   // on the badge while they do not
    engine::Weak<engine::SceneObject> noWinPanel;  // "no win is left" with the revive and restart
    Clicks clicks;

    void Update() override;

    void Hint();
    void Revive();
    void Restart();

private:
    bool shown = false;
    int32_t costShown = -1;  // the price on the badge
};

// The button and the panel, under `overlay`.
void BuildHintButton(engine::World& w, engine::SceneObject& overlay);

}  // namespace Orvo
