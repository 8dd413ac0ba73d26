#include "LevelSolver.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <string_view>
#include <unordered_map>

namespace orvo_level {

namespace {
using Orvo::Swiper;

struct KeyHash {
    size_t operator()(const std::vector<int32_t>& key) const {
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(int32_t)));
    }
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
}  // namespace

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "true";
        case Verdict::Unwinnable:
            return "false";
        case Verdict::Unknown:
            break;
    }
    return "unknown";
}

std::vector<Swiper::Direction> OpenRoads(const LevelPlay& play) {
    std::vector<Swiper::Direction> swipes;
    std::vector<const Orvo::Choice*> roads;
    for (Swiper::Direction swipe : kSwipes) {
        const Orvo::Choice* road = play.Pick(swipe);
        if (!road || std::find(roads.begin(), roads.end(), road) != roads.end()) continue;
        roads.push_back(road);
        swipes.push_back(swipe);
    }
    return swipes;
}

Solution Solve(LevelPlay& play, const SolveOptions& options) {
    // A* on swipes: a swipe walks exactly one path and takes eggs only from it, so the number
    // of paths that still hold eggs never overestimates the swipes to go. States come out in order
    // of swipes made plus that estimate; once none can beat the best win found, it is the fewest.
    std::vector<Visit> visits;
    std::unordered_map<std::vector<int32_t>, int32_t, KeyHash> best;  // fewest swipes seen per state
    std::priority_queue<Queued, std::vector<Queued>, std::greater<>> queue;
    auto enqueue = [&](LevelPlay::Snapshot at, long parent, Swiper::Direction swipe, int32_t swipes) {
        auto [found, fresh] = best.try_emplace(play.Key(at), swipes);
        if (!fresh && found->second <= swipes) return;
        found->second = swipes;
        const int32_t estimate = swipes + play.PathsWithEggs(at);
        queue.push({estimate, -swipes, long(visits.size())});
        visits.push_back({std::move(at), parent, swipe, swipes, play.TailLength()});
    };
    enqueue(play.Save(), -1, Swiper::Direction::None, 0);

    Solution solution;
    std::optional<std::pair<long, Swiper::Direction>> win;  // the visit it left from, the swipe
    int32_t winSwipes = std::numeric_limits<int32_t>::max();
    long expanded = 0;
    while (!queue.empty() && queue.top().estimate < winSwipes) {
        const long i = queue.top().visit;
        queue.pop();
        if (++expanded > options.maxStates) {
            solution.states = expanded - 1;
            return solution;
        }
        const LevelPlay::Snapshot at = std::move(visits[size_t(i)].at);
        const int32_t swipes = visits[size_t(i)].swipes;
        play.Restore(at);
        std::vector<Swiper::Direction> roads = OpenRoads(play);
        if (i == 0 && options.firstRoad) {
            const size_t only = size_t(*options.firstRoad);
            roads = only < roads.size() ? std::vector{roads[only]} : std::vector<Swiper::Direction>{};
        }
        for (size_t k = 0; k < roads.size(); ++k) {
            if (k > 0) play.Restore(at);
            const LevelPlay::Arrival arrival = play.Travel(*play.Pick(roads[k]));
            if (arrival == LevelPlay::Arrival::Win && swipes + 1 < winSwipes) {
                winSwipes = swipes + 1;
                win = {i, roads[k]};
            }
            if (arrival == LevelPlay::Arrival::Waiting) enqueue(play.Save(), i, roads[k], swipes + 1);
        }
    }
    solution.states = expanded;
    if (!win) {
        solution.verdict = Verdict::Unwinnable;
        return solution;
    }
    solution.verdict = Verdict::Winnable;
    solution.swipes.push_back(win->second);
    for (long v = win->first; v > 0; v = visits[size_t(v)].parent) {
        solution.swipes.push_back(visits[size_t(v)].swipe);
        solution.longestTail = std::max(solution.longestTail, visits[size_t(v)].tail);
    }
    std::reverse(solution.swipes.begin(), solution.swipes.end());
    return solution;
}

}  // namespace orvo_level
