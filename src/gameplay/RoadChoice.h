// Which roads of a node the waiting leader may take, and which one a swipe picks. A road pointing
// within 60 degrees of straight back is behind the leader: no arrow, cannot be picked.
#pragma once

#include <optional>

#include "engine/Math.h"
#include "gameplay/Swiper.h"

namespace Orvo {

class Choice;
class Node;

class RoadChoice {
public:
    static constexpr int LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3;  // arrow indices

    static bool IsBehind(engine::Vec2 leaderDirection, const Choice& choice);
    // Whether a road direction belongs to an arrow class (x < -0.5 for left, and so on).
    static bool Passes(int arrowIndex, engine::Vec2 direction);
    // The first class a road direction passes, in arrow order; none for none.
    static std::optional<int> ArrowIndex(engine::Vec2 direction);
    static std::optional<int> ArrowIndex(Swiper::Direction swipe);
    // The first open road of `node` in the swipe's class, or null.
    static const Choice* Pick(const Node& node, engine::Vec2 leaderDirection, Swiper::Direction swipe);
    // Whether some swipe picks a road of `node`.
    static bool AnyOpen(const Node& node, engine::Vec2 leaderDirection);
};

}  // namespace Orvo
