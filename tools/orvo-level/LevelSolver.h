// Finds the fewest swipes that win a level: a best-first search over the intersections the leader
// can wait at, played by the game's own code (LevelPlay). Equal states are searched from once;
// the search gives up with "unknown" after a bound on the states it searches from.
//
//   LevelPlay play(data);
//   Solution s = Solve(play, {.maxStates = 20000});
//   if (s.verdict == Verdict::Winnable) ... s.swipes ...
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "LevelPlay.h"

namespace orvo_level {

enum class Verdict { Winnable, Unwinnable, Unknown };
const char* VerdictName(Verdict verdict);  // "true", "false", "unknown"

struct SolveOptions {
    long maxStates = 20000;  // waiting states searched from before the search gives up
    // Only wins that start with this road of the start (the index into its open roads).
    std::optional<int> firstRoad;
};

struct Solution {
    Verdict verdict = Verdict::Unknown;
    std::vector<Orvo::Swiper::Direction> swipes;  // one fewest-swipe win
    long states = 0;                              // distinct waiting states searched from
    int32_t longestTail = 0;                      // the longest tail the win brings to an intersection
};

// Swipes that take the roads of the intersection the leader waits at, one per distinct road.
std::vector<Orvo::Swiper::Direction> OpenRoads(const LevelPlay& play);

// Searches from where `play` waits now; `play` is left at some visited state.
Solution Solve(LevelPlay& play, const SolveOptions& options = {});

}  // namespace orvo_level
