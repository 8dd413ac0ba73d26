#include "gameplay/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string_view>

#include "gameplay/RoadChoice.h"
#include "level/Choice.h"
#include "level/Edge.h"
#include "level/Level.h"
#include "level/Node.h"
#include "level/Path.h"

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

RoadMap::RoadMap(const Level& level) {
    for (const Node* node : level.Nodes()) nodes_.push_back(node);
    for (const auto& path : level.Paths()) {
        paths_.emplace(path.get(), int32_t(deadEnd_.size()));
        // Either end with a single road is a dead end, whichever way the path is run into it.
        deadEnd_.push_back(path->a->choices.size() == 1 || path->b->choices.size() == 1);
    }
}

int32_t RoadMap::PathIndex(const Path* path) const {
    const auto found = paths_.find(path);
    return found == paths_.end() ? -1 : found->second;
}

std::vector<int32_t> RoadMap::SwipesTo(const Node* node, engine::Vec2 heading) const {
    std::vector<int32_t> swipes(deadEnd_.size(), kUnreachable);
    // Breadth first over (node, arrival direction): a stop arrived at from a direction offers
    // the same roads however it was reached.
    struct Stop {
        const Node* node;
        engine::Vec2 heading;
        int32_t swipes;
    };
    std::vector<std::pair<const Node*, int>> seen;
    auto arrow = [](engine::Vec2 v) { return RoadChoice::ArrowIndex(v).value_or(-1); };
    std::deque<Stop> todo{{node, heading, 0}};
    seen.emplace_back(node, arrow(heading));
    while (!todo.empty()) {
        const Stop at = todo.front();
        todo.pop_front();
        for (const Choice& choice : at.node->choices) {
            if (RoadChoice::IsBehind(at.heading, choice) || !choice.edge->path) continue;
            const Path& path = *choice.edge->path;
            const int32_t index = PathIndex(&path);
            if (index < 0) continue;
            if (swipes[size_t(index)] == kUnreachable) swipes[size_t(index)] = at.swipes + 1;
            const bool backwards = path.IsB(at.node, choice);
            const Stop next{backwards ? path.a : path.b, backwards ? -path.av : -path.bv, at.swipes + 1};
            const std::pair<const Node*, int> key{next.node, arrow(next.heading)};
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            todo.push_back(next);
        }
    }
    return swipes;
}

size_t LevelSolver::KeyHash::operator()(const std::vector<int32_t>& key) const {
    // Hashes the raw bytes, which works because int32_t has no padding: equal keys have equal
    // bytes.
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(int32_t)));
}

// A* on swipes: a swipe walks exactly one path and takes eggs only from it, so the swipes to reach
// the nearest path with eggs, plus one for each other such path, never overestimate the swipes to
// go. States come out in order of swipes made plus that estimate; once none can beat the best win
// found, it is the fewest.
LevelSolver::LevelSolver(LevelPlay& play, const SolveOptions& options)
    : play_(play),
      options_(options),
      roads_(play.level()),
      // The tail's animals and the trail kept behind the last of them, where new ones are placed.
      tailReach_(play.AnimalDistance()) {
    Enqueue(play_.Save(), -1, Swiper::Direction::None, 0);
}

std::optional<int32_t> LevelSolver::Estimate(const LevelPlay::Snapshot& at) const {
    const std::vector<bool> eggs = play_.PathsWithEggs(at);
    const std::vector<int32_t> reach =
        roads_.SwipesTo(at.node, at.headings.empty() ? engine::Vec2(0.f) : at.headings[0]);
    int32_t paths = 0, nearest = std::numeric_limits<int32_t>::max(), deadEnds = 0;
    for (size_t p = 0; p < eggs.size(); ++p) {
        if (!eggs[p]) continue;
        if (reach[p] == RoadMap::kUnreachable) return std::nullopt;
        ++paths;
        nearest = std::min(nearest, reach[p]);
        deadEnds += roads_.EndsInDeadEnd(int32_t(p));
    }
    // Play ends in a dead end, so eggs on two of them cannot both be taken.
    if (deadEnds > 1) return std::nullopt;
    return paths ? nearest + paths - 1 : 0;
}

// Where the leader waits and faces, the eggs taken, the tail's length, and the paths run to get
// here, back as far as the tail and the trail kept behind it reach: what decides how play goes on.
std::vector<int32_t> LevelSolver::Key(const LevelPlay::Snapshot& at, long parent, int32_t path) const {
    const auto& nodes = play_.level().Nodes();
    std::vector<int32_t> key;
    key.push_back(int32_t(std::find(nodes.begin(), nodes.end(), at.node) - nodes.begin()));
    if (!at.headings.empty())
        key.insert(key.end(), {int32_t(std::lround(at.headings[0].x * 100.f)),
                               int32_t(std::lround(at.headings[0].y * 100.f))});
    key.push_back(int32_t(at.positions.size()));
    for (size_t egg = 0; egg < at.taken.size(); egg += 31) {
        int32_t bits = 0;
        for (size_t k = egg; k < std::min(at.taken.size(), egg + 31); ++k) bits = bits << 1 | at.taken[k];
        key.push_back(bits);
    }
    const float reach = tailReach_ * float(at.positions.size() + 6);
    float covered = 0.f;
    const auto& paths = play_.level().Paths();
    for (long v = parent;; v = visits_[size_t(v)].parent) {
        key.push_back(path);
        // The start's trail is the start's own: no state reached otherwise shares it.
        if (path < 0 || v < 0) break;
        covered += paths[size_t(path)]->length;
        if (covered >= reach) break;
        path = visits_[size_t(v)].path;
    }
    return key;
}

void LevelSolver::Enqueue(LevelPlay::Snapshot at, long parent, Swiper::Direction swipe, int32_t swipes) {
    const int32_t path = roads_.PathIndex(at.path);
    auto [found, fresh] = best_.try_emplace(Key(at, parent, parent < 0 ? -1 : path), swipes);
    if (!fresh && found->second <= swipes) return;
    found->second = swipes;
    const std::optional<int32_t> estimate = Estimate(at);
    if (!estimate) return;  // no win from here
    const int32_t eggsLeft = int32_t(std::count(at.taken.begin(), at.taken.end(), false));
    queue_.push({swipes + *estimate, eggsLeft, -swipes, long(visits_.size())});
    visits_.push_back({std::move(at), parent, swipe, swipes, play_.TailLength(), parent < 0 ? -1 : path});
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
