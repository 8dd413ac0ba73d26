// Finds a win of a level and proves it the fewest swipes where it can: a best-first search over
// the intersections the leader can wait at, played by the game's own code (LevelPlay), first for
// any win, then for the fewest swipes. Equal states are searched from once: a state is where the
// leader waits, facing which way, the eggs left and the roads its tail still lies on. States from
// which the eggs left cannot all be taken are dropped. The search stops after a bound on the
// states it searches from: "unknown" with no win found, else the shortest found. It runs in one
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

#include "gameplay/Hint.h"
#include "model/LevelPlay.h"

namespace Orvo {

const char* VerdictName(Verdict verdict);  // "true", "false", "unknown"

struct SolveOptions {
    long maxStates = 20000;  // waiting states searched from before the search gives up
    // Only wins that start with this road of the start (the index into its open roads).
    std::optional<int> firstRoad;
    // Done at the first win found: a win played out, not proven the fewest swipes.
    bool anyWin = false;
};

struct Solution {
    Verdict verdict = Verdict::Unknown;
    std::vector<Swiper::Direction> swipes;  // the shortest win found
    bool fewest = false;                    // no win takes fewer swipes than `swipes`
    long states = 0;                        // distinct waiting states searched from
    long firstWinStates = 0;                // of them, searched when the first win was found
    int32_t longestTail = 0;                // the longest tail the win brings to an intersection
};

// Swipes that take the roads of the intersection the leader waits at, one per distinct road.
std::vector<Swiper::Direction> OpenRoads(const LevelPlay& play);

// The roads as swipes can take them: from a node, arriving in a direction, the paths a swipe can
// set off on (never the one behind) and where each ends. Knows nothing of the tail, so whatever
// it cannot reach no play can.
class RoadMap {
public:
    explicit RoadMap(const Level& level);
    static constexpr int32_t kUnreachable = -1;
    // Per path (in Level::Paths order) the fewest swipes that run it, from a leader waiting at
    // `node` facing `heading`; kUnreachable for a path no swipes reach.
    const std::vector<int32_t>& SwipesTo(const Node* node, engine::Vec2 heading) const;
    // The fewest swipes that run path `to` once path `from` has been run, whichever way.
    int32_t SwipesBetween(int32_t from, int32_t to) const { return between_[size_t(from)][size_t(to)]; }
    int32_t PathIndex(const Path* path) const;
    // Whether running the path from its far end is the way into a dead end.
    bool EndsInDeadEnd(int32_t path) const { return deadEnd_[size_t(path)]; }

private:
    std::vector<int32_t> Search(const Node* node, engine::Vec2 heading) const;

    std::unordered_map<const Node*, int32_t> nodes_;
    std::unordered_map<const Path*, int32_t> paths_;
    std::vector<bool> deadEnd_;
    std::vector<std::vector<int32_t>> between_;
    // Per node and heading (in hundredths), as searched so far: a search meets few of them.
    mutable std::unordered_map<int64_t, std::vector<int32_t>> swipesTo_;
};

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
    // The swipes of the shortest win found so far, if any.
    std::optional<int32_t> ShortestWin() const {
        return win_ ? std::optional<int32_t>(winSwipes_) : std::nullopt;
    }

private:
    struct KeyHash {
        size_t operator()(const std::vector<int32_t>& key) const;
    };
    // One waiting state reached, and how: the state before it and the swipe that led here.
    struct Visit {
        LevelPlay::Snapshot at;  // emptied once expanded
        bool expanded;
        long parent;
        Swiper::Direction swipe;
        int32_t swipes;
        int32_t tail;
        int32_t path;  // the path run to get here; -1 at the start
    };
    // Fewest estimated swipes first; among equals the fewest eggs left, then the state furthest
    // along, then the oldest.
    struct Queued {
        int32_t estimate;
        int32_t eggsLeft;
        int32_t negativeSwipes;
        long visit;
        auto operator<=>(const Queued&) const = default;
    };
    // For any win, or a shorter one: the fewest eggs left first, then the fewest estimated swipes,
    // then the newest.
    struct Greedy {
        int32_t eggsLeft;
        int32_t estimate;
        long negativeVisit;
        auto operator<=>(const Greedy&) const = default;
    };

    // The swipes still needed at least, or none when the eggs left cannot all be taken.
    std::optional<int32_t> Estimate(const LevelPlay::Snapshot& at) const;
    std::vector<int32_t> Key(const LevelPlay::Snapshot& at, long parent, int32_t path) const;
    void Enqueue(LevelPlay::Snapshot at, long parent, Swiper::Direction swipe, int32_t swipes);
    void Expand(long visit);
    // `searchedAll`: every state that could lead to a shorter win was searched from.
    void Finish(bool searchedAll);

    LevelPlay& play_;
    SolveOptions options_;
    RoadMap roads_;
    float tailReach_;  // how far back along the trail, per animal, the tail and its history reach
    std::vector<Visit> visits_;
    std::unordered_map<std::vector<int32_t>, int32_t, KeyHash> best_;  // fewest swipes seen per state
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue_;
    std::priority_queue<Greedy, std::vector<Greedy>, std::greater<>> greedy_;
    std::optional<std::pair<long, Swiper::Direction>> win_;  // the visit it left from, the swipe
    int32_t winSwipes_ = std::numeric_limits<int32_t>::max();
    long expanded_ = 0;
    bool done_ = false;
    Solution solution_;
};

// The whole search in one go.
Solution Solve(LevelPlay& play, const SolveOptions& options = {});

}  // namespace Orvo
