// The next swipe of a win from where the leader waits (a Hint): the solver searches from that
// position for any win and plays it out with the game's own code, so a hint is proven, never
// guessed. Where the search ends with no win, none is left from there; where it gives up at its
// bound, it says so (verdict Unknown) and names no swipe.
//
//   Hint hint = FindHint(play, play.Capture(character, level));
//   if (hint.direction != Swiper::Direction::None) ... pulse that arrow ...
#pragma once

#include <nlohmann/json.hpp>

#include "gameplay/Hint.h"
#include "model/LevelPlay.h"
#include "model/LevelSolver.h"

namespace Orvo {

// Waiting states searched before a hint gives up: far more than any shipped level needs.
constexpr long kHintStates = 20000;

// Searches from `at` in `play`, which is left at some state of the search.
Hint FindHint(LevelPlay& play, const LevelPlay::Snapshot& at, long maxStates = kHintStates);

// {"direction": "left" | "right" | "up" | "down" | null, "winnable": true | false | "unknown"}
nlohmann::json HintJson(const Hint& hint);

}  // namespace Orvo
