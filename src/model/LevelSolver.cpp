#include "model/LevelSolver.h"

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
        if (!road || std::find(roads.begin(), roads.end(), road) != roads.end()) continue;
        roads.push_back(road);
        swipes.push_back(swipe);
    }
    return swipes;
}

RoadMap::RoadMap(const Level& level) {
    for (const Node* node : level.Nodes()) nodes_.emplace(node, int32_t(nodes_.size()));
    for (const auto& path : level.Paths()) {
        paths_.emplace(path.get(), int32_t(deadEnd_.size()));
        // Either end with a single road is a dead end, whichever way the path is run into it.
        deadEnd_.push_back(path->a->choices.size() == 1 || path->b->choices.size() == 1);
    }
    // Having run a path the leader waits at one of its ends, arrived along it.
    for (const auto& path : level.Paths()) {
        std::vector<int32_t> fewest = Search(path->b, -path->bv);
        const std::vector<int32_t> back = Search(path->a, -path->av);
        for (size_t p = 0; p < fewest.size(); ++p) {
            if (fewest[p] == kUnreachable || (back[p] != kUnreachable && back[p] < fewest[p]))
                fewest[p] = back[p];
        }
        between_.push_back(std::move(fewest));
    }
}

int32_t RoadMap::PathIndex(const Path* path) const {
    const auto found = paths_.find(path);
    return found == paths_.end() ? -1 : found->second;
}

const std::vector<int32_t>& RoadMap::SwipesTo(const Node* node, engine::Vec2 heading) const {
    const auto found = nodes_.find(node);
    const int64_t at = found == nodes_.end() ? -1 : found->second;
    const int64_t key =
        (at * 1000 + std::lround(heading.x * 100.f) + 500) * 1000 + std::lround(heading.y * 100.f) + 500;
    auto [cached, fresh] = swipesTo_.try_emplace(key);
    if (fresh) cached->second = Search(node, heading);
    return cached->second;
}

std::vector<int32_t> RoadMap::Search(const Node* node, engine::Vec2 heading) const {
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
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(int32_t)));
}

// A* on swipes. A swipe runs exactly one path and takes eggs only from it, so every path with
// eggs is still to be run, and the first time each is run comes some swipes after the first run
// of the one before it (or after now, for the first): at least the fewest swipes between the two
// on the roads. Summing for each such path the fewest swipes into it from now or any other, or
// out of it to any other, never overestimates the swipes to go. States come out in order of
// swipes made plus that estimate; once none can beat the best win found, it is the fewest.
LevelSolver::LevelSolver(LevelPlay& play, const SolveOptions& options)
    : play_(play),
      options_(options),
      roads_(play.level()),
      // The tail's animals and the trail kept behind the last of them, where new ones are placed.
      tailReach_(play.AnimalDistance()) {
    Enqueue(play_.Save(), -1, Swiper::Direction::None, 0);
}

std::optional<int32_t> LevelSolver::Estimate(const LevelPlay::Snapshot& at) const {
    // Far more than any count of swipes, and summed over every path still far from overflowing.
    constexpr int64_t kNever = std::numeric_limits<int32_t>::max();
    const std::vector<bool> eggs = play_.PathsWithEggs(at);
    const std::vector<int32_t>& reach =
        roads_.SwipesTo(at.node, at.headings.empty() ? engine::Vec2(0.f) : at.headings[0]);
    auto swipes = [](int32_t fewest) { return fewest == RoadMap::kUnreachable ? kNever : int64_t(fewest); };
    std::vector<int32_t> left;
    int32_t deadEnds = 0;
    for (size_t p = 0; p < eggs.size(); ++p) {
        if (!eggs[p]) continue;
        if (reach[p] == RoadMap::kUnreachable) return std::nullopt;
        left.push_back(int32_t(p));
        deadEnds += roads_.EndsInDeadEnd(int32_t(p));
    }
    // Play ends in a dead end, so eggs on two of them cannot both be taken.
    if (deadEnds > 1) return std::nullopt;
    if (left.empty()) return 0;
    // Into each path: from now if it is the first, else from another; out of each: to another,
    // unless it is the last.
    int64_t into = 0, out = 0, firstExtra = kNever, lastSaved = 0, nearest = kNever;
    for (const int32_t q : left) {
        int64_t fromOther = kNever, toOther = kNever;
        for (const int32_t r : left) {
            if (r == q) continue;
            fromOther = std::min(fromOther, swipes(roads_.SwipesBetween(r, q)));
            toOther = std::min(toOther, swipes(roads_.SwipesBetween(q, r)));
        }
        const int64_t fromNow = swipes(reach[size_t(q)]);
        nearest = std::min(nearest, fromNow);
        if (left.size() == 1) fromOther = toOther = 0;
        into += fromOther;
        firstExtra = std::min(firstExtra, fromNow - fromOther);
        out += toOther;
        lastSaved = std::max(lastSaved, toOther);
    }
    const int64_t estimate = std::max(into + firstExtra, nearest + out - lastSaved);
    // Only the first path may be one no other leads into, only the last one that leads to none.
    if (estimate >= kNever) return std::nullopt;
    return int32_t(estimate);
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
    if (!estimate || swipes + *estimate >= winSwipes_) return;  // no win, or none shorter, from here
    const int32_t eggsLeft = int32_t(std::count(at.taken.begin(), at.taken.end(), false));
    const long visit = long(visits_.size());
    queue_.push({swipes + *estimate, eggsLeft, -swipes, visit});
    greedy_.push({eggsLeft, swipes + *estimate, -visit});
    visits_.push_back(
        {std::move(at), false, parent, swipe, swipes, play_.TailLength(), parent < 0 ? -1 : path});
}

// First any win, searched greedily for the fewest eggs left, so that a level too big to prove
// the fewest swipes of within the bound is still proven winnable; then A* from every state met
// so far for the fewest, cut short by the win in hand, taking turns with the greedy search going
// on for shorter wins, so that the win found is short even where A* cannot finish.
bool LevelSolver::Step(long states) {
    for (long n = 0; n < states && !done_;) {
        if (win_ && options_.anyWin) {
            Finish(false);
            break;
        }
        long i;
        // The greedy search drops what cannot beat the win in hand.
        while (win_ && !greedy_.empty() && greedy_.top().estimate >= winSwipes_) greedy_.pop();
        if (!win_ || (expanded_ % 2 && !greedy_.empty())) {
            // The greedy queue holds every state the other does: empty, no win is left.
            if (!win_ && greedy_.empty()) {
                Finish(true);
                break;
            }
            i = -greedy_.top().negativeVisit;
            greedy_.pop();
        } else {
            if (queue_.empty() || queue_.top().estimate >= winSwipes_) {
                Finish(true);
                break;
            }
            i = queue_.top().visit;
            queue_.pop();
        }
        if (visits_[size_t(i)].expanded) continue;
        if (expanded_ == options_.maxStates) {
            Finish(false);
            break;
        }
        ++expanded_;
        ++n;
        Expand(i);
    }
    return done_;
}

void LevelSolver::Expand(long i) {
    visits_[size_t(i)].expanded = true;
    const LevelPlay::Snapshot at = std::move(visits_[size_t(i)].at);
    const int32_t swipes = visits_[size_t(i)].swipes;
    play_.Restore(at);
    std::vector<Swiper::Direction> roads = OpenRoads(play_);
    if (i == 0 && options_.firstRoad) {
        const size_t only = size_t(*options_.firstRoad);
        roads = only < roads.size() ? std::vector{roads[only]} : std::vector<Swiper::Direction>{};
    }
    // Running the one path still holding eggs takes the last of them, and nothing stops the leader
    // before a road's end, so that swipe wins: known without playing it, the search goes on from
    // a play that has not entered its won state.
    const std::vector<bool> eggs = play_.PathsWithEggs(at);
    const auto holding = std::find(eggs.begin(), eggs.end(), true);
    const Path* last = holding != eggs.end() && std::find(holding + 1, eggs.end(), true) == eggs.end()
                           ? play_.level().Paths()[size_t(holding - eggs.begin())].get()
                           : nullptr;
    bool moved = false;
    for (const Swiper::Direction swipe : roads) {
        if (moved) play_.Restore(at);
        const Choice& road = *play_.Pick(swipe);
        LevelPlay::Arrival arrival = LevelPlay::Arrival::Win;
        if (road.edge->path != last) {
            arrival = play_.Travel(road);
            moved = true;
        }
        if (arrival == LevelPlay::Arrival::Win && swipes + 1 < winSwipes_) {
            if (!win_) solution_.firstWinStates = expanded_;
            winSwipes_ = swipes + 1;
            win_ = {i, swipe};
        }
        if (arrival == LevelPlay::Arrival::Waiting) Enqueue(play_.Save(), i, swipe, swipes + 1);
    }
}

void LevelSolver::Finish(bool searchedAll) {
    done_ = true;
    solution_.states = expanded_;
    if (!win_) {
        solution_.verdict = searchedAll ? Verdict::Unwinnable : Verdict::Unknown;
        return;
    }
    // Cut short, the win found is still one, if maybe not the shortest.
    solution_.verdict = Verdict::Winnable;
    solution_.fewest = searchedAll;
    solution_.swipes.push_back(win_->second);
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
