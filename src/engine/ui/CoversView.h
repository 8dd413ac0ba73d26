// Marks an interface element that sits over the game's view: the view keeps what matters out from
// under it. The play area is the window minus the safe-area insets and minus the bands these
// elements take at its top and bottom.
//
//   panel.AddComponent<CoversView>();
//   const UiRect area = PlayArea(world);   // screen pixels, y up
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class World;

class CoversView : public Component {
public:
    // Covers the view only until play begins: an invitation to start that goes once the game does.
    bool untilPlay = false;

    void OnEnable() override;
    void OnDisable() override;

    // Every enabled one on an active object of `world`.
    static const std::vector<CoversView*>& Enabled(const World& world);
};

// The part of the screen no interface element covers (screen pixels, y up): the safe area, less
// the band from its top down to the lowest covering element of the upper half, and from its bottom
// up to the highest of the lower half. Elements moved off the screen, or under a canvas group that
// takes no touches or is fully faded out, cover nothing.
// Once `playing`, elements that cover only until play begins are left out.
UiRect PlayArea(const World& world, bool playing = false);

}  // namespace engine
