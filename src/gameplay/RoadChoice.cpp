/*
 * Matches swipes to roads through four arrow classes, each a threshold on one axis of a road's
 * direction. Pick turns the swipe into its class and takes the first road in it that is not behind
 * the leader; AnyOpen tries Pick with the four swipes. Nothing is kept between calls.
 */
#include "gameplay/RoadChoice.h"

#include "level/Node.h"

namespace Orvo {

bool RoadChoice::IsBehind(engine::Vec2 leaderDirection, const Choice& choice) {
    // For unit vectors a distance below 1 is an angle below 60 degrees: straight back gives 0, a
    // right angle about 1.41.
    return glm::distance(-leaderDirection, choice.direction) < 1.f;
}

bool RoadChoice::Passes(int arrowIndex, engine::Vec2 d) {
    switch (arrowIndex) {
        case LEFT:
            return d.x < -0.5f;
        case RIGHT:
            return d.x > 0.5f;
        case UP:
            return d.y > 0.5f;
        case DOWN:
            return d.y < -0.5f;
    }
    return false;
}

std::optional<int> RoadChoice::ArrowIndex(engine::Vec2 direction) {
    for (int i = LEFT; i <= DOWN; ++i) {
        // Classes overlap: (0.7, 0.7) passes both RIGHT and UP, and the lower index, RIGHT, wins.
        if (Passes(i, direction)) return i;
    }
    return std::nullopt;
}

std::optional<int> RoadChoice::ArrowIndex(Swiper::Direction swipe) {
    switch (swipe) {
        case Swiper::Direction::Left:
            return LEFT;
        case Swiper::Direction::Right:
            return RIGHT;
        case Swiper::Direction::Up:
            return UP;
        case Swiper::Direction::Down:
            return DOWN;
        case Swiper::Direction::None:
            break;
    }
    return std::nullopt;
}

const Choice* RoadChoice::Pick(const Node& node, engine::Vec2 leaderDirection, Swiper::Direction swipe) {
    const std::optional<int> arrow = ArrowIndex(swipe);
    if (!arrow) return nullptr;
    for (const Choice& choice : node.choices) {
        if (!IsBehind(leaderDirection, choice) && Passes(*arrow, choice.direction)) return &choice;
    }
    return nullptr;
}

bool RoadChoice::AnyOpen(const Node& node, engine::Vec2 leaderDirection) {
    for (Swiper::Direction swipe : {Swiper::Direction::Left, Swiper::Direction::Right, Swiper::Direction::Up,
                                    Swiper::Direction::Down}) {
        if (Pick(node, leaderDirection, swipe)) return true;
    }
    return false;
}

}  // namespace Orvo
