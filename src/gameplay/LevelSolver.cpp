/*
 * Searches the waiting states in order of their estimated total swipes. The constructor queues the
 * start as visit 0; Step pops one visit at a time, and Expand travels its roads and hands each new
 * waiting state to Enqueue. Visits are only ever appended, so the indices held by the queue, the
 * parents and the win stay valid. Finish follows the parents back from the win to recover its
 * swipes.
 */
#include "gameplay/LevelSolver.h"

#include <algorithm>
#include <string_view>

namespace Orvo {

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
    std::vector<const Choice*> roads;
    for (Swiper::Direction swipe : kSwipes) {
        const Choice* road = play.Pick(swipe);
        // Two swipes may pick the same road; the first in the order of kSwipes stands for it.
        if (!road || std::find(roads.begin(), roads.end(), road) != roads.end()) continue;
        roads.push_back(road);
        swipes.push_back(swipe);
    }
    return swipes;
}

size_t LevelSolver::KeyHash::operator()(const std::vector<int32_t>& key) const {
    // Hashes the raw bytes, which works because int32_t has no padding: equal keys have equal
    // bytes.
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(int32_t)));
}

// A* on swipes: a swipe walks exactly one path and takes eggs only from it, so the number of paths
// that still hold eggs never overestimates the swipes to go. States come out in order of swipes
// made plus that estimate; once none can beat the best win found, it is the fewest.
LevelSolver::LevelSolver(LevelPlay& play, const SolveOptions& options) : play_(play), options_(options) {
    Enqueue(play_.Save(), -1, Swiper::Direction::None, 0);
}

void LevelSolver::Enqueue(LevelPlay::Snapshot at, long parent, Swiper::Direction swipe, int32_t swipes) {
    auto [found, fresh] = best_.try_emplace(play_.Key(at), swipes);
    // A state reached before in as few swipes is dropped; a shorter way to it is queued as a new
    // visit.
    if (!fresh && found->second <= swipes) return;
    found->second = swipes;
    const int32_t estimate = swipes + play_.PathsWithEggs(at);
    // The swipes are negated because the smallest entry comes out first: at equal estimates, -5
    // (five swipes made) precedes -3.
    queue_.push({estimate, -swipes, long(visits_.size())});
    // The tail is read from the live play, so `at` must be the state play is in now.
    visits_.push_back({std::move(at), parent, swipe, swipes, play_.TailLength()});
}

bool LevelSolver::Step(long states) {
    for (long n = 0; n < states && !done_; ++n) {
        // After a win in 9 swipes, a best estimate of 9 ends the search while 8 goes on. Before
        // any win the limit is the largest int32_t.
        if (queue_.empty() || queue_.top().estimate >= winSwipes_) {
            Finish();
            break;
        }
        const long i = queue_.top().visit;
        queue_.pop();
        if (expanded_ == options_.maxStates) {
            solution_.states = expanded_;
            // The verdict stays Unknown even if a win was found, as it is not yet proven the
            // fewest.
            done_ = true;  // unknown
            break;
        }
        ++expanded_;
        Expand(i);
    }
    return done_;
}

void LevelSolver::Expand(long i) {
    // Moved out to a local, since Enqueue may reallocate visits_ while the roads are tried.
    const LevelPlay::Snapshot at = std::move(visits_[size_t(i)].at);
    const int32_t swipes = visits_[size_t(i)].swipes;
    play_.Restore(at);
    std::vector<Swiper::Direction> roads = OpenRoads(play_);
    if (i == 0 && options_.firstRoad) {
        const size_t only = size_t(*options_.firstRoad);
        // An index past the open roads leaves nothing to try, so the search ends as unwinnable.
        roads = only < roads.size() ? std::vector{roads[only]} : std::vector<Swiper::Direction>{};
    }
    for (size_t k = 0; k < roads.size(); ++k) {
        // Each travel changes play, so every road after the first needs the state put back.
        if (k > 0) play_.Restore(at);
        const LevelPlay::Arrival arrival = play_.Travel(*play_.Pick(roads[k]));
        if (arrival == LevelPlay::Arrival::Win && swipes + 1 < winSwipes_) {
            winSwipes_ = swipes + 1;
            win_ = {i, roads[k]};
        }
        if (arrival == LevelPlay::Arrival::Waiting) Enqueue(play_.Save(), i, roads[k], swipes + 1);
    }
}

void LevelSolver::Finish() {
    done_ = true;
    solution_.states = expanded_;
    if (!win_) {
        solution_.verdict = Verdict::Unwinnable;
        return;
    }
    solution_.verdict = Verdict::Winnable;
    solution_.swipes.push_back(win_->second);
    // Stops at visit 0, the start, which no swipe led to. The swipes are gathered last to first,
    // hence the reverse below.
    for (long v = win_->first; v > 0; v = visits_[size_t(v)].parent) {
        solution_.swipes.push_back(visits_[size_t(v)].swipe);
        solution_.longestTail = std::max(solution_.longestTail, visits_[size_t(v)].tail);
    }
    std::reverse(solution_.swipes.begin(), solution_.swipes.end());
}

Solution Solve(LevelPlay& play, const SolveOptions& options) {
    LevelSolver solver(play, options);
    while (!solver.Step(std::numeric_limits<long>::max())) {
    }
    return solver.Result();
}

}  // namespace Orvo
