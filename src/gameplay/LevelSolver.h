// Finds the fewest swipes that win a level: a best-first search over the intersections the leader
// can wait at, played by the game's own code (LevelPlay). Equal states are searched from once;
// the search gives up with "unknown" after a bound on the states it searches from. It runs in one
// go (Solve) or a few states at a time (LevelSolver::Step), so a frame need not wait for it.
//
//   LevelPlay play(data);
//   Solution s = Solve(play, {.maxStates = 20000});
//   if (s.verdict == Verdict::Winnable) ... s.swipes ...
//
//   LevelSolver solver(play);
//   while (!solver.Step(10)) { ... draw a frame ... }
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gameplay/LevelPlay.h"

namespace Orvo {

enum class Verdict { Winnable, Unwinnable, Unknown };
const char* VerdictName(Verdict verdict);  // "true", "false", "unknown"

struct SolveOptions {
    long maxStates = 20000;  // waiting states searched from before the search gives up
    // Only wins that start with this road of the start (the index into its open roads).
    std::optional<int> firstRoad;
};

struct Solution {
    Verdict verdict = Verdict::Unknown;
    std::vector<Swiper::Direction> swipes;  // one fewest-swipe win
    long states = 0;                        // distinct waiting states searched from
    int32_t longestTail = 0;                // the longest tail the win brings to an intersection
};

// Swipes that take the roads of the intersection the leader waits at, one per distinct road.
std::vector<Swiper::Direction> OpenRoads(const LevelPlay& play);

// One search, from where `play` waits when it is made; `play` outlives it and is left at some
// visited state after each step.
class LevelSolver {
public:
    explicit LevelSolver(LevelPlay& play, const SolveOptions& options = {});

    // Searches from at most `states` more waiting states; true once the search is done.
    bool Step(long states);
    bool Done() const { return done_; }
    // The answer once done.
    const Solution& Result() const { return solution_; }

private:
    struct KeyHash {
        size_t operator()(const std::vector<int32_t>& key) const;
    };
    // One waiting state reached, and how: the state before it and the swipe that led here.
    struct Visit {
        LevelPlay::Snapshot at;  // emptied once expanded
        long parent;
        Swiper::Direction swipe;
        int32_t swipes;
        int32_t tail;
    };
    // Fewest estimated swipes first; among equals the state furthest along, then the oldest.
    struct Queued {
        int32_t estimate;
        int32_t negativeSwipes;
        long visit;
        auto operator<=>(const Queued&) const = default;
    };

    void Enqueue(LevelPlay::Snapshot at, long parent, Swiper::Direction swipe, int32_t swipes);
    void Expand(long visit);
    void Finish();

    LevelPlay& play_;
    SolveOptions options_;
    std::vector<Visit> visits_;
    std::unordered_map<std::vector<int32_t>, int32_t, KeyHash> best_;  // fewest swipes seen per state
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue_;
    std::optional<std::pair<long, Swiper::Direction>> win_;  // the visit it left from, the swipe
    int32_t winSwipes_ = std::numeric_limits<int32_t>::max();
    long expanded_ = 0;
    bool done_ = false;
    Solution solution_;
};

// The whole search in one go.
Solution Solve(LevelPlay& play, const SolveOptions& options = {});

}  // namespace Orvo
