#include "model/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>

#include "level/Level.h"
#include "level/ViewFit.h"
#include "model/LevelPlay.h"
#include "model/RandomPlayouts.h"

namespace orvo_level {

using engine::SegmentDistance;
using engine::Vec2;
using Orvo::LevelData;

namespace {
constexpr float kBridge = 1.2f, kTunnel = -1.2f;  // the heights the shipped levels use
constexpr float kRoadInset = 0.2f;                // a field keeps this far from a flat road
constexpr float kRampInset = 0.6f;                // and this far from a bridge or tunnel
constexpr float kRiverHalfWidth = 0.5f;
constexpr int32_t kScreenPlayouts = 200;  // a quick look at the odds before the full count
constexpr double kScreenSlack = 0.12;
constexpr size_t kStartsTried = 4;  // per layout
// A road proven to lose within this bound is proven within any larger one; most that do, do so
// well within it, and a search that does not end is slow.
constexpr long kLosingRoadStates = 3000;

// SplitMix64: the same numbers from the same seed everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint32_t Below(uint32_t n) { return uint32_t(Next() % n); }
    double Unit() { return double(Next() >> 11) / double(1ull << 53); }
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

// The grid and what grows on it stay within this box of nodes, in level units; the phone's view
// (FitsPhoneView) has the last word.
constexpr float kMostWide = 16.f, kMostDeep = 26.f;
constexpr float kRoadRoom = 1.9f;  // the least gap between roads that do not meet

struct Road {
    int a, b;
    float height = 0.f;
    int32_t eggs = 0;
    bool deadEnd = false;
};

struct Cell {
    float x0, y0, x1, y1;
};

// A layout being made: nodes on whole level units and the roads between them.
struct Layout {
    std::vector<Vec2> nodes;
    std::vector<Road> roads;
    std::vector<Cell> cells;  // room between roads a field may fill
    // The river runs along riverY from the left, and with a bend turns up at bendX to riverY2
    // and on to the right.
    std::optional<float> riverY;
    std::optional<float> bendX;
    float riverY2 = 0.f;

    int NodeAt(Vec2 p) const {
        for (size_t n = 0; n < nodes.size(); ++n) {
            if (glm::distance(nodes[n], p) < 0.05f) return int(n);
        }
        return -1;
    }
    int Add(Vec2 p) {
        const int at = NodeAt(p);
        if (at >= 0) return at;
        nodes.push_back(p);
        return int(nodes.size()) - 1;
    }
    int Degree(int node) const {
        int d = 0;
        for (const Road& r : roads) d += (r.a == node) + (r.b == node);
        return d;
    }
    std::optional<size_t> RoadBetween(int a, int b) const {
        for (size_t k = 0; k < roads.size(); ++k) {
            if ((roads[k].a == a && roads[k].b == b) || (roads[k].a == b && roads[k].b == a)) return k;
        }
        return std::nullopt;
    }
    // Whether a road leaves `node` in direction `d`.
    bool Leaves(int node, Vec2 d) const {
        for (const Road& r : roads) {
            const int other = r.a == node ? r.b : r.b == node ? r.a : -1;
            if (other >= 0 && glm::dot(glm::normalize(nodes[size_t(other)] - nodes[size_t(node)]), d) > 0.9f)
                return true;
        }
        return false;
    }
    bool Connected() const {
        std::vector<bool> seen(nodes.size(), false);
        std::vector<int> frontier;
        for (size_t n = 0; n < nodes.size() && frontier.empty(); ++n) {
            if (Degree(int(n)) > 0) frontier.push_back(int(n));
        }
        if (frontier.empty()) return false;
        seen[size_t(frontier[0])] = true;
        while (!frontier.empty()) {
            const int n = frontier.back();
            frontier.pop_back();
            for (const Road& r : roads) {
                const int other = r.a == n ? r.b : r.b == n ? r.a : -1;
                if (other >= 0 && !seen[size_t(other)]) {
                    seen[size_t(other)] = true;
                    frontier.push_back(other);
                }
            }
        }
        for (size_t n = 0; n < nodes.size(); ++n) {
            if (Degree(int(n)) > 0 && !seen[n]) return false;
        }
        return true;
    }
    void Box(Vec2& low, Vec2& high) const {
        bool any = false;
        for (size_t n = 0; n < nodes.size(); ++n) {
            if (Degree(int(n)) == 0) continue;
            low = any ? glm::min(low, nodes[n]) : nodes[n];
            high = any ? glm::max(high, nodes[n]) : nodes[n];
            any = true;
        }
    }
};

float Tenth(float v) {
    return std::round(v * 10.f) / 10.f;
}

// Between two axis-aligned segments.
float SegmentsDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const bool abUpright = std::abs(a.x - b.x) < 0.01f, cdUpright = std::abs(c.x - d.x) < 0.01f;
    if (abUpright != cdUpright) {
        const Vec2 meet = abUpright ? Vec2(a.x, c.y) : Vec2(c.x, a.y);
        if (SegmentDistance(meet, a, b) < 0.01f && SegmentDistance(meet, c, d) < 0.01f) return 0.f;
    }
    return std::min({SegmentDistance(a, c, d), SegmentDistance(b, c, d), SegmentDistance(c, a, b),
                     SegmentDistance(d, a, b)});
}

// Whether a new road a–b keeps clear of every road and node it does not end at, and meets the
// roads it does end at only there. `over` is a road it may cross on a ramp.
bool Clear(const Layout& l, Vec2 a, Vec2 b, std::optional<size_t> over = std::nullopt) {
    const int na = l.NodeAt(a), nb = l.NodeAt(b);
    if (na >= 0 && nb >= 0 && l.RoadBetween(na, nb)) return false;
    for (size_t k = 0; k < l.roads.size(); ++k) {
        const Road& r = l.roads[k];
        const Vec2 p = l.nodes[size_t(r.a)], q = l.nodes[size_t(r.b)];
        const int shared = (r.a == na || r.a == nb) + (r.b == na || r.b == nb);
        if (shared == 0) {
            if (k != over && SegmentsDistance(a, b, p, q) < kRoadRoom) return false;
            continue;
        }
        // Sharing an end: the two must leave it in different directions.
        const Vec2 end = r.a == na || r.a == nb ? p : q;
        const Vec2 mine = glm::distance(a, end) < 0.05f ? b : a;
        const Vec2 theirs = end == p ? q : p;
        if (glm::dot(glm::normalize(mine - end), glm::normalize(theirs - end)) > 0.5f) return false;
    }
    for (size_t n = 0; n < l.nodes.size(); ++n) {
        if (int(n) == na || int(n) == nb || l.Degree(int(n)) == 0) continue;
        if (SegmentDistance(l.nodes[n], a, b) < kRoadRoom) return false;
    }
    return true;
}

// Lays the road a–b (new nodes as needed) when it keeps clear; its index.
std::optional<size_t> Lay(Layout& l, Vec2 a, Vec2 b, std::optional<size_t> over = std::nullopt) {
    if (!Clear(l, a, b, over)) return std::nullopt;
    const int na = l.Add(a), nb = l.Add(b);
    l.roads.push_back({na, nb});
    return l.roads.size() - 1;
}

// Lays the roads joining the points in turn, all or none.
bool LayChain(Layout& l, const std::vector<Vec2>& points) {
    Layout trial = l;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        if (!Lay(trial, points[k], points[k + 1])) return false;
    }
    l = std::move(trial);
    return true;
}

// Thins the grid at random to `keep` of its roads, keeping it in one piece with no node left on
// a single road (a dead end ends the level, so only a pocket makes one).
void Thin(Layout& l, Random& rng, double keep) {
    const size_t target = size_t(std::lround(double(l.roads.size()) * keep));
    std::vector<size_t> order(l.roads.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    for (size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[rng.Below(uint32_t(k))]);
    std::vector<bool> gone(l.roads.size(), false);
    const std::vector<Road> all = l.roads;
    size_t left = all.size();
    for (size_t k : order) {
        if (left <= target) break;
        Layout trial = l;
        trial.roads.clear();
        for (size_t m = 0; m < all.size(); ++m) {
            if (!gone[m] && m != k) trial.roads.push_back(all[m]);
        }
        if (trial.Degree(all[k].a) < 2 || trial.Degree(all[k].b) < 2 || !trial.Connected()) continue;
        gone[k] = true;
        --left;
    }
    l.roads.clear();
    for (size_t m = 0; m < all.size(); ++m) {
        if (!gone[m]) l.roads.push_back(all[m]);
    }
}

// Gaps between grid lines: one spacing for the level, some one unit wider or narrower.
std::vector<float> Lines(Random& rng, int count, float base) {
    std::vector<float> at{0.f};
    for (int k = 1; k < count; ++k) {
        float gap = base;
        if (rng.Chance(0.35)) gap += rng.Chance(0.5) ? 1.f : -1.f;
        at.push_back(at.back() + std::clamp(gap, 2.f, 5.f));
    }
    return at;
}

// The grid, its outline broken: notched corners, a hole where a node and its four cells are
// left out, a top row narrowed to a tower.
void Grid(Layout& l, Random& rng, int nx, int ny, const std::vector<float>& xs,
          const std::vector<float>& ys) {
    const int cx = nx - 1, cy = ny - 1;
    std::vector<bool> kept(size_t(cx * cy), true);
    auto cell = [&](int i, int j) -> std::vector<bool>::reference { return kept[size_t(j * cx + i)]; };
    if (cx >= 2 && cy >= 3) {
        for (auto [i, j] : {std::pair{0, 0}, {cx - 1, 0}, {0, cy - 1}, {cx - 1, cy - 1}}) {
            if (rng.Chance(0.3)) cell(i, j) = false;
        }
    }
    if (cx >= 2 && cy >= 2 && rng.Chance(0.35)) {
        const int i = 1 + int(rng.Below(uint32_t(cx - 1))), j = 1 + int(rng.Below(uint32_t(cy - 1)));
        cell(i - 1, j - 1) = cell(i, j - 1) = cell(i - 1, j) = cell(i, j) = false;
    }
    if (cx >= 3 && cy >= 4 && rng.Chance(0.3)) {
        const int width = 1 + int(rng.Below(uint32_t(cx - 2)));
        const int from = int(rng.Below(uint32_t(cx - width + 1)));
        for (int i = 0; i < cx; ++i) cell(i, cy - 1) = i >= from && i < from + width;
    }
    auto at = [&](int i, int j) { return l.Add({xs[size_t(i)], ys[size_t(j)]}); };
    auto keptAt = [&](int i, int j) { return i >= 0 && j >= 0 && i < cx && j < cy && cell(i, j); };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            if (i + 1 < nx && (keptAt(i, j - 1) || keptAt(i, j))) l.roads.push_back({at(i, j), at(i + 1, j)});
            if (j + 1 < ny && (keptAt(i - 1, j) || keptAt(i, j))) l.roads.push_back({at(i, j), at(i, j + 1)});
        }
    }
    for (int j = 0; j < cy; ++j) {
        for (int i = 0; i < cx; ++i) {
            if (cell(i, j))
                l.cells.push_back({xs[size_t(i)], ys[size_t(j)], xs[size_t(i + 1)], ys[size_t(j + 1)]});
        }
    }
}

constexpr Vec2 kWays[] = {{1.f, 0.f}, {0.f, 1.f}, {-1.f, 0.f}, {0.f, -1.f}};

// The nodes on a road in a random order.
std::vector<int> Shuffled(const Layout& l, Random& rng) {
    std::vector<int> out;
    for (size_t n = 0; n < l.nodes.size(); ++n) {
        if (l.Degree(int(n)) > 0) out.push_back(int(n));
    }
    for (size_t k = out.size(); k > 1; --k) std::swap(out[k - 1], out[rng.Below(uint32_t(k))]);
    return out;
}

float Span(Random& rng) {
    return float(2 + rng.Below(3));
}

// Two ways no road leaves `n` by, at right angles: the room a loop needs.
bool FreeCorner(const Layout& l, int n, Random& rng, Vec2& u, Vec2& v) {
    const int turn = int(rng.Below(4));
    for (int k = 0; k < 4; ++k) {
        u = kWays[(k + turn) % 4];
        v = kWays[(k + turn + 1) % 4];
        if (!l.Leaves(n, u) && !l.Leaves(n, v)) return true;
    }
    return false;
}

// A loop out of a junction and back into it: taken with a long tail, the leader meets its own.
bool AddRing(Layout& l, Random& rng) {
    for (int n : Shuffled(l, rng)) {
        Vec2 u, v;
        if (!FreeCorner(l, n, rng, u, v)) continue;
        const Vec2 p = l.nodes[size_t(n)], a = u * Span(rng), b = v * Span(rng);
        if (LayChain(l, {p, p + a, p + a + b, p + b, p})) {
            const Vec2 low = glm::min(p, p + a + b), high = glm::max(p, p + a + b);
            l.cells.push_back({low.x, low.y, high.x, high.y});
            return true;
        }
    }
    return false;
}

// A loop that crosses itself on a bridge.
bool AddEight(Layout& l, Random& rng) {
    for (int n : Shuffled(l, rng)) {
        Vec2 u, v;
        if (!FreeCorner(l, n, rng, u, v)) continue;
        const float h = float(2 + rng.Below(2)), w = float(2 + rng.Below(2));
        const Vec2 p = l.nodes[size_t(n)];
        Layout trial = l;
        const std::optional<size_t> rise = Lay(trial, p, p + u * (2.f * h));
        if (!rise || !LayChain(trial, {p + u * (2.f * h), p + u * (2.f * h) - v * w, p + u * h - v * w}))
            continue;
        if (!Lay(trial, p + u * h - v * w, p + u * h + v * w, rise)) continue;
        if (!LayChain(trial, {p + u * h + v * w, p + v * w, p})) continue;
        trial.roads[*rise].height = kBridge;
        l = std::move(trial);
        return true;
    }
    return false;
}

// A dead end, straight or bent: the level ends there, so its eggs are the last ones.
bool AddPocket(Layout& l, Random& rng) {
    for (int n : Shuffled(l, rng)) {
        if (l.Degree(n) < 2 || l.Degree(n) > 3) continue;
        const Vec2 u = kWays[rng.Below(4)], v = kWays[rng.Below(4)];
        if (l.Leaves(n, u)) continue;
        const Vec2 p = l.nodes[size_t(n)];
        std::vector<Vec2> points{p, p + u * Span(rng)};
        if (std::abs(glm::dot(u, v)) < 0.1f && rng.Chance(0.5))
            points.push_back(points.back() + v * Span(rng));
        if (!LayChain(l, points)) continue;
        l.roads.back().deadEnd = true;
        l.roads.back().eggs = int32_t(1 + rng.Below(3));
        return true;
    }
    return false;
}

// Two rails out of the ends of a road, joined by three rungs.
bool AddLadder(Layout& l, Random& rng) {
    for (int n : Shuffled(l, rng)) {
        for (const Road& r : std::vector<Road>(l.roads)) {
            if (r.a != n && r.b != n) continue;
            const int m = r.a == n ? r.b : r.a;
            const Vec2 p = l.nodes[size_t(n)], q = l.nodes[size_t(m)];
            const Vec2 along = glm::normalize(q - p);
            const Vec2 u = rng.Chance(0.5) ? Vec2(-along.y, along.x) : Vec2(along.y, -along.x);
            if (l.Leaves(n, u) || l.Leaves(m, u)) continue;
            const float step = float(2 + rng.Below(2));
            Layout trial = l;
            bool ok = true;
            for (int k = 1; k <= 3 && ok; ++k) {
                const Vec2 d = u * (step * float(k)), back = u * (step * float(k - 1));
                ok = Lay(trial, p + back, p + d) && Lay(trial, q + back, q + d) && Lay(trial, p + d, q + d);
                const Vec2 low = glm::min(p + back, q + d), high = glm::max(p + back, q + d);
                trial.cells.push_back({low.x, low.y, high.x, high.y});
            }
            if (!ok) continue;
            l = std::move(trial);
            return true;
        }
    }
    return false;
}

// A road out of one side that winds round the whole grid the same way, four or five turns, into
// another side: the longest run of the level, where the tail grows most.
bool AddSpiral(Layout& l, Random& rng) {
    Vec2 low{0.f}, high{0.f};
    l.Box(low, high);
    const float m = float(2 + rng.Below(2));
    const bool mirror = rng.Chance(0.5);
    // In the mirrored frame the road leaves by the left; `x` maps either way.
    auto x = [&](float v) { return mirror ? low.x + high.x - v : v; };
    std::vector<int> from, into;
    const bool longer = rng.Chance(0.5);
    const Vec2 out = mirror ? Vec2(1.f, 0.f) : Vec2(-1.f, 0.f);
    for (int n : Shuffled(l, rng)) {
        const Vec2 p = l.nodes[size_t(n)];
        if (std::abs(x(p.x) - low.x) < 0.05f && !l.Leaves(n, out) && p.y < high.y) from.push_back(n);
        if (!longer && std::abs(x(p.x) - high.x) < 0.05f && !l.Leaves(n, -out) && p.y < high.y)
            into.push_back(n);
        if (longer && std::abs(p.y - low.y) < 0.05f && !l.Leaves(n, {0.f, -1.f})) into.push_back(n);
    }
    for (int a : from) {
        for (int b : into) {
            const Vec2 p = l.nodes[size_t(a)], q = l.nodes[size_t(b)];
            std::vector<Vec2> points{
                p, {x(low.x - m), p.y}, {x(low.x - m), high.y + m}, {x(high.x + m), high.y + m}};
            if (longer) {
                if (std::abs(x(q.x) - low.x) < 0.05f) continue;
                points.insert(points.end(), {{x(high.x + m), low.y - m}, {q.x, low.y - m}, q});
            } else {
                points.insert(points.end(), {{x(high.x + m), q.y}, q});
            }
            if (LayChain(l, points)) return true;
        }
    }
    return false;
}

// A long winding road out of the top or bottom row and back into it further along.
bool AddCorridor(Layout& l, Random& rng) {
    Vec2 low{0.f}, high{0.f};
    l.Box(low, high);
    const bool top = rng.Chance(0.6);
    const Vec2 u = top ? Vec2(0.f, 1.f) : Vec2(0.f, -1.f);
    const float edge = top ? high.y : low.y;
    std::vector<int> row;
    for (int n : Shuffled(l, rng)) {
        if (std::abs(l.nodes[size_t(n)].y - edge) < 0.05f && !l.Leaves(n, u)) row.push_back(n);
    }
    for (int a : row) {
        for (int b : row) {
            const Vec2 p = l.nodes[size_t(a)], q = l.nodes[size_t(b)];
            if (std::abs(q.x - p.x) < 5.f) continue;
            const float h1 = float(2 + rng.Below(2)), h2 = float(2 + rng.Below(2));
            const float mid = std::round((p.x + q.x) / 2.f);
            const std::vector<Vec2> points{
                p, p + u * h1, Vec2(mid, p.y) + u * h1, Vec2(mid, p.y) + u * (h1 + h2), q + u * (h1 + h2), q};
            if (LayChain(l, points)) return true;
        }
    }
    return false;
}

// Turns a four-way intersection into a crossing: one road straight over (or under) the other.
bool AddCrossing(Layout& l, Random& rng, bool tunnel) {
    for (int n : Shuffled(l, rng)) {
        if (l.Degree(n) != 4) continue;
        std::vector<int> around;
        bool flat = true;
        for (const Road& r : l.roads) {
            if (r.a != n && r.b != n) continue;
            around.push_back(r.a == n ? r.b : r.a);
            flat = flat && std::abs(r.height) < 0.1f && !r.deadEnd;
        }
        if (!flat) continue;
        const Vec2 p = l.nodes[size_t(n)];
        int left = -1, right = -1, down = -1, up = -1;
        for (int m : around) {
            const Vec2 d = l.nodes[size_t(m)] - p;
            (std::abs(d.x) > 0.1f ? (d.x < 0.f ? left : right) : (d.y < 0.f ? down : up)) = m;
        }
        std::vector<Road> kept;
        for (const Road& r : l.roads) {
            if (r.a != n && r.b != n) kept.push_back(r);
        }
        l.roads = kept;
        // A road over the river is a bridge, so there the crossing road goes under or stays flat.
        const bool verticalOver = l.riverY || rng.Chance(0.5);
        Road across{left, right}, along{down, up};
        Road& over = verticalOver ? along : across;
        Road& under = verticalOver ? across : along;
        if (tunnel) {
            under.height = kTunnel;
        } else {
            over.height = kBridge;
        }
        l.roads.push_back(across);
        l.roads.push_back(along);
        return true;
    }
    return false;
}

// Crossings that are not the figure-eight's own: one under, one over, and maybe one more.
bool AddKnot(Layout& l, Random& rng) {
    const bool tunnelFirst = rng.Chance(0.5);
    const int count = 2 + int(rng.Chance(0.3));
    for (int k = 0; k < count; ++k) {
        if (!AddCrossing(l, rng, (k % 2 == 0) == tunnelFirst)) return false;
    }
    return true;
}

void PlaceEggs(Layout& l, Random& rng, double difficulty) {
    const double density = 0.35 + 0.65 * difficulty;
    const double perUnit = (1. + 2.5 * difficulty) / 3.5;
    int32_t total = 0;
    for (Road& r : l.roads) {
        if (r.deadEnd) continue;
        const float length = glm::distance(l.nodes[size_t(r.a)], l.nodes[size_t(r.b)]);
        const uint32_t most = std::max(1u, uint32_t(std::lround(perUnit * length)));
        r.eggs = rng.Chance(density) ? int32_t(1 + rng.Below(most)) : 0;
        total += r.eggs;
    }
    if (total < 2) l.roads[rng.Below(uint32_t(l.roads.size()))].eggs += 2;
}

// Whether a bridge or tunnel runs along the segment a–b.
bool RampAlong(const Layout& l, Vec2 a, Vec2 b) {
    for (const Road& r : l.roads) {
        if (std::abs(r.height) < 0.1f) continue;
        const Vec2 p = l.nodes[size_t(r.a)], q = l.nodes[size_t(r.b)];
        if (SegmentDistance(a, p, q) < 0.01f && SegmentDistance(b, p, q) < 0.01f) return true;
    }
    return false;
}

// Corners clockwise; the one at `bank` (if any) follows the river bank.
Orvo::FieldData Polygon(std::vector<Vec2> points, std::optional<size_t> bank = std::nullopt) {
    Orvo::FieldData f;
    f.points = std::move(points);
    for (Vec2& p : f.points) p = {Tenth(p.x), Tenth(p.y)};
    f.radius.assign(f.points.size(), 0.f);
    if (bank) f.radius[*bank] = 1.f;
    return f;
}

Orvo::FieldData Rectangle(float x0, float y0, float x1, float y1) {
    return Polygon({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
}

// The river's centre line, from far left to far right.
std::vector<Vec2> RiverLine(const Layout& l, float left, float right) {
    if (!l.riverY) return {};
    if (!l.bendX) return {{left, *l.riverY}, {right, *l.riverY}};
    return {{left, *l.riverY}, {*l.bendX, *l.riverY}, {*l.bendX, l.riverY2}, {right, l.riverY2}};
}

float RiverDistance(const Layout& l, Vec2 a, Vec2 b) {
    const std::vector<Vec2> line = RiverLine(l, -1e3f, 1e3f);
    float nearest = 1e9f;
    for (size_t k = 0; k + 1 < line.size(); ++k)
        nearest = std::min(nearest, SegmentsDistance(a, b, line[k], line[k + 1]));
    return nearest;
}

// A field in most cells, kept off the roads; the river splits a cell into two fields along its
// banks.
void PlaceFields(const Layout& l, Random& rng, LevelData& data) {
    for (const Cell& c : l.cells) {
        if (rng.Chance(0.15)) continue;
        const float x0 = c.x0, x1 = c.x1, y0 = c.y0, y1 = c.y1;
        auto inset = [&](Vec2 a, Vec2 b) { return RampAlong(l, a, b) ? kRampInset : kRoadInset; };
        const float left = x0 + inset({x0, y0}, {x0, y1}), right = x1 - inset({x1, y0}, {x1, y1});
        const float bottom = y0 + inset({x0, y0}, {x1, y0}), top = y1 - inset({x0, y1}, {x1, y1});
        const float w = kRiverHalfWidth;
        const float bend = l.bendX.value_or(1e9f);
        const float y = l.riverY.value_or(-1e9f), y2 = l.riverY2;
        const bool bendHere = l.riverY && l.bendX && bend > x0 && bend < x1;
        if (bendHere && y > y0 && y < y1) {
            // The river comes in from the left and turns up: a field inside the bend, and
            // one around its outside, both rounded along the bank.
            data.fields.push_back(Rectangle(left, y + w, bend - w, top));
            data.fields.back().radius[3] = 1.f;
            data.fields.push_back(Polygon({{left, bottom},
                                           {left, y - w},
                                           {bend + w, y - w},
                                           {bend + w, top},
                                           {right, top},
                                           {right, bottom}},
                                          2));
        } else if (bendHere && y2 > y0 && y2 < y1) {
            // It comes up from below and turns right.
            data.fields.push_back(Rectangle(bend + w, bottom, right, y2 - w));
            data.fields.back().radius[0] = 1.f;
            data.fields.push_back(Polygon({{left, bottom},
                                           {left, top},
                                           {right, top},
                                           {right, y2 + w},
                                           {bend - w, y2 + w},
                                           {bend - w, bottom}},
                                          4));
        } else if (const std::optional<float> across = x1 <= bend   ? l.riverY
                                                       : x0 >= bend ? std::optional(y2)
                                                                    : std::nullopt;
                   l.riverY && across && *across > y0 && *across < y1) {
            data.fields.push_back(Rectangle(left, bottom, right, *across - w));
            data.fields.push_back(Rectangle(left, *across + w, right, top));
        } else {
            data.fields.push_back(Rectangle(left, bottom, right, top));
        }
    }
}

// Trees and buildings close around the roads, as thick as in the hand-made levels, off the roads
// and the river; buildings mostly in clusters near the roads, trees further out.
void PlaceDecorations(const Layout& l, Random& rng, LevelData& data, Vec2 low, Vec2 high) {
    const int count = std::min(60, 12 + int(data.nodes.size()) + int(rng.Below(10)));
    const std::vector<Vec2> river = RiverLine(l, low.x - 6.f, high.x + 6.f);
    for (int tries = 0; tries < 1500 && int(data.decorations.size()) < count; ++tries) {
        const Vec2 p{Tenth(low.x - 3.f + float(rng.Unit()) * (high.x - low.x + 6.f)),
                     Tenth(low.y - 3.f + float(rng.Unit()) * (high.y - low.y + 6.f))};
        bool clear = true;
        for (size_t k = 0; k + 1 < river.size(); ++k)
            clear = clear && SegmentDistance(p, river[k], river[k + 1]) > 1.2f;
        float nearest = 1e9f;
        for (const Road& r : l.roads)
            nearest = std::min(nearest, SegmentDistance(p, l.nodes[size_t(r.a)], l.nodes[size_t(r.b)]));
        for (const Orvo::DecorationData& d : data.decorations)
            clear = clear && glm::distance(p, d.position) > 1.f;
        if (!clear || nearest < 0.9f || nearest > 3.f) continue;
        const bool tree = rng.Chance(nearest < 1.6f ? 0.45 : 0.85);
        data.decorations.push_back({int32_t(tree ? rng.Below(4) : 4 + rng.Below(7)), p});
    }
}

// A long road round the level instead of a grid, out of the start up its left side, across the
// top and down its right side: loops on stems off the outer sides, each led round for its eggs
// (four swipes: up the stem, round, down, on), dead ends into the middle that end play early,
// and one beside the start holding the last eggs. Long, while every decision stays plain enough
// for the solver to prove the fewest swipes; with `river`, the road crosses it on two bridges.
// More dead ends the harder the level is meant to be.
bool LayCircuit(Layout& l, Random& rng, double difficulty, bool river) {
    const float right = float(5 + rng.Below(2)), top = float(18 + rng.Below(5));
    const std::optional<float> riverY =
        river ? std::optional(std::round(top * (0.35f + 0.3f * float(rng.Unit())))) : std::nullopt;
    auto nearRiver = [&](float y0, float y1) { return riverY && y1 > *riverY - 2.f && y0 < *riverY + 2.f; };
    struct Loop {
        float y, stem, width, height;  // height below the stem when negative
    };
    // Per side (left, right): the loops outside and the dead ends inside, bottom to top.
    std::vector<Loop> loops[2];
    std::vector<float> deadEnds[2];
    // Half the circuits are split in two by a road across, a short way round for either half.
    std::optional<float> across;
    if (const float y = float(6 + rng.Below(uint32_t(top) - 11)); !nearRiver(y, y) && rng.Chance(0.5))
        across = y;
    auto apart = [](float a, float b) { return a == b || std::abs(a - b) >= 2.f; };
    for (int k = 0; k < 2; ++k) {
        for (float floor = float(2 + rng.Below(2)); floor <= top - 2.f;) {
            // As wide as a phone shows whole: 15 units in all.
            const float reach = (15.f - right) / 2.f;
            const float height = float(2 + rng.Below(2)),
                        width = std::min(float(2 + rng.Below(2)), reach - 2.f);
            const float stem = std::floor(std::min(reach - width, 2.f + float(rng.Chance(0.4))));
            const bool down = floor > 3.f && rng.Chance(0.35);
            const float stemY = down ? floor + height : floor;
            if (floor + height > top || nearRiver(floor, floor + height) ||
                (across && !apart(stemY, *across)) || !rng.Chance(0.9)) {
                floor += 2.f;
                continue;
            }
            loops[k].push_back({stemY, stem, width, down ? -height : height});
            floor += height + 2.f + float(rng.Below(2));
        }
        // Junctions on the side stay a road's room apart, or are one.
        auto roomAt = [&](float y) {
            return (!across || apart(y, *across)) &&
                   std::all_of(loops[k].begin(), loops[k].end(),
                               [&](const Loop& loop) { return apart(loop.y, y); });
        };
        for (float y = float(2 + rng.Below(3)); y <= top - 2.f; y += float(2 + rng.Below(3))) {
            if (!nearRiver(y, y) && roomAt(y) && rng.Chance(0.3 * difficulty)) deadEnds[k].push_back(y);
        }
    }
    // The road round, through every junction.
    auto junctions = [&](int k) {
        std::set<float> ys(deadEnds[k].begin(), deadEnds[k].end());
        for (const Loop& loop : loops[k]) ys.insert(loop.y);
        if (across) ys.insert(*across);
        return ys;
    };
    std::vector<Vec2> round{{0.f, 0.f}};
    for (float y : junctions(0)) round.push_back({0.f, y});
    round.insert(round.end(), {{0.f, top}, {right, top}});
    const std::set<float> down = junctions(1);
    for (auto y = down.rbegin(); y != down.rend(); ++y) round.push_back({right, *y});
    round.insert(round.end(), {{right, 0.f}, {0.f, 0.f}});
    if (!LayChain(l, round)) return false;
    if (across) {
        if (!Lay(l, {0.f, *across}, {right, *across})) return false;
        l.cells.push_back({0.f, 0.f, right, *across});
        l.cells.push_back({0.f, *across, right, top});
    } else {
        l.cells.push_back({0.f, 0.f, right, top});
    }
    // The last eggs, in a dead end beside the start, straight or bent.
    const float pocket = float(2 + rng.Below(2));
    std::vector<Vec2> last{{0.f, 0.f}, {0.f, -pocket}};
    if (rng.Chance(0.5)) last.push_back({float(rng.Chance(0.5) ? 2 : -2), -pocket});
    if (!LayChain(l, last)) return false;
    l.roads.back().deadEnd = true;
    l.roads.back().eggs = int32_t(1 + rng.Below(3));
    auto eggs = [&](double p) { return int32_t(rng.Chance(p)); };
    for (Road& r : l.roads) {
        if (!r.deadEnd) r.eggs = eggs(0.15 + 0.2 * difficulty);
    }
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? 0.f : right, out = k == 0 ? -1.f : 1.f;
        for (const Loop& loop : loops[k]) {
            const Vec2 j{x, loop.y}, foot{x + out * loop.stem, loop.y},
                far{foot.x + out * loop.width, loop.y};
            const Vec2 up{0.f, loop.height};
            if (!LayChain(l, {j, foot, far, far + up, foot + up, foot})) continue;
            const size_t first = l.roads.size() - 4;
            l.roads[first - 1].eggs = eggs(0.2);
            l.roads[first + rng.Below(4)].eggs = 1 + eggs(0.3);
            l.cells.push_back({std::min(foot.x, far.x), std::min(loop.y, loop.y + loop.height),
                               std::max(foot.x, far.x), std::max(loop.y, loop.y + loop.height)});
        }
        for (float y : deadEnds[k]) {
            if (Lay(l, {x, y}, {x - out * 2.f, y})) l.roads.back().deadEnd = true;
        }
    }
    l.riverY = riverY;
    l.riverY2 = riverY.value_or(0.f);
    return true;
}

// A grid of roads thinned to curves and junctions, the families asked for grown onto it.
bool LayGrid(Layout& l, Random& rng, const GenerateTargets& targets) {
    auto wants = [&](Family f) { return targets.families.count(f) > 0; };
    const int mostNodes = targets.nodes ? targets.nodes->high : 24;
    int nx = 3, ny = 4;
    for (int k = 0; k < 20; ++k) {
        nx = 3 + int(rng.Below(3));
        ny = nx + 1 + int(rng.Below(uint32_t(9 - nx)));
        if (nx * ny <= mostNodes + 2) break;
    }
    const float base = float(3 + rng.Below(2));
    std::vector<float> xs = Lines(rng, nx, base), ys = Lines(rng, ny, base);
    std::optional<int> riverGap;
    if (wants(Family::River)) {
        riverGap = 1 + int(rng.Below(uint32_t(ny - 2)));
        const float widen = 4.f - (ys[size_t(*riverGap + 1)] - ys[size_t(*riverGap)]);
        for (size_t j = size_t(*riverGap + 1); j < ys.size(); ++j) ys[j] += widen;
    }
    Grid(l, rng, nx, ny, xs, ys);
    if (!l.Connected()) return false;
    Thin(l, rng, wants(Family::Knot) ? 0.85 + 0.1 * rng.Unit() : 0.6 + 0.3 * rng.Unit());
    if (riverGap) {
        l.riverY = l.riverY2 = ys[size_t(*riverGap)] + 2.f;
        // Half the rivers bend up a row between two columns, where the next gap is as wide.
        const size_t next = size_t(*riverGap + 1);
        if (next + 1 < ys.size() && ys[next + 1] - ys[next] == 4.f && rng.Chance(0.5)) {
            const size_t i = rng.Below(uint32_t(nx - 1));
            const float mid = (xs[i] + xs[i + 1]) / 2.f;
            if (mid == std::round(mid)) {
                l.bendX = mid;
                l.riverY2 = *l.riverY + 4.f;
            }
        }
    }
    if (wants(Family::Knot) && !AddKnot(l, rng)) return false;
    // Grown outwards, the big ones first while the outline still has room.
    const std::pair<Family, bool (*)(Layout&, Random&)> growers[] = {
        {Family::Spiral, AddSpiral}, {Family::Corridor, AddCorridor}, {Family::Ladder, AddLadder},
        {Family::Eight, AddEight},   {Family::Ring, AddRing},         {Family::Pocket, AddPocket}};
    for (const auto& [family, grow] : growers) {
        if (wants(family) && !grow(l, rng)) return false;
    }
    return true;
}

// One layout from `rng`, its start not yet chosen, or none when it left no room for a family asked
// for.
std::optional<LevelData> Make(Random& rng, const GenerateTargets& targets, double difficulty) {
    Layout l;
    if (targets.circuit ? !LayCircuit(l, rng, difficulty, targets.families.count(Family::River) > 0)
                        : !LayGrid(l, rng, targets))
        return std::nullopt;
    if (l.riverY) {
        for (Road& r : l.roads) {
            const Vec2 a = l.nodes[size_t(r.a)], b = l.nodes[size_t(r.b)];
            if (RiverDistance(l, a, b) > 0.01f) continue;
            // A bridge needs its length and its ends off the banks; a tunnel cannot pass under.
            if (std::abs(r.height) >= 0.1f || glm::distance(a, b) < 3.5f) return std::nullopt;
            r.height = kBridge;
        }
        for (size_t n = 0; n < l.nodes.size(); ++n) {
            if (l.Degree(int(n)) > 0 && RiverDistance(l, l.nodes[n], l.nodes[n]) < 1.5f) return std::nullopt;
        }
    }
    if (!targets.circuit) PlaceEggs(l, rng, difficulty);  // the circuit's go with its loops

    // The nodes still on a road, in the order made.
    LevelData data;
    std::vector<int> index(l.nodes.size(), -1);
    for (size_t n = 0; n < l.nodes.size(); ++n) {
        if (l.Degree(int(n)) == 0) continue;
        index[n] = int(data.nodes.size());
        data.nodes.push_back({l.nodes[n]});
    }
    for (const Road& r : l.roads)
        data.edges.push_back({index[size_t(r.a)], index[size_t(r.b)], r.height, r.eggs});
    Vec2 low{0.f}, high{0.f};
    l.Box(low, high);
    if (high.x - low.x > kMostWide || high.y - low.y > kMostDeep || high.y - low.y <= high.x - low.x)
        return std::nullopt;
    for (Vec2 p : RiverLine(l, low.x - 6.f, high.x + 6.f)) data.riverPoints.push_back({int(p.x), int(p.y)});
    PlaceFields(l, rng, data);
    PlaceDecorations(l, rng, data, low, high);
    return data;
}

// Whether some road out of the start is proven to lose.
bool FirstRoadLoses(const LevelData& data, long maxStates) {
    Orvo::LevelPlay play(data);
    const Orvo::LevelPlay::Snapshot start = play.Save();
    const size_t roads = Orvo::OpenRoads(play).size();
    for (size_t road = 0; road < roads; ++road) {
        play.Restore(start);
        if (Orvo::Solve(play, {.maxStates = std::min(maxStates, kLosingRoadStates), .firstRoad = int(road)})
                .verdict == Orvo::Verdict::Unwinnable)
            return true;
    }
    return false;
}

// Where the leader may start: a junction, with any road behind it but one into a dead end. With
// `trapFirst`, the junctions with a road into a dead end come first: that road loses at once.
std::vector<std::pair<int32_t, int32_t>> Starts(const LevelData& data, Random& rng, bool trapFirst) {
    std::vector<std::vector<size_t>> edgesOf(data.nodes.size());
    for (size_t k = 0; k < data.edges.size(); ++k) {
        edgesOf[size_t(data.edges[k].begin)].push_back(k);
        edgesOf[size_t(data.edges[k].end)].push_back(k);
    }
    auto other = [&](size_t edge, int32_t node) {
        return data.edges[edge].begin == node ? data.edges[edge].end : data.edges[edge].begin;
    };
    // Whether the roads from `node` along `edge` run on to a dead end.
    auto intoDeadEnd = [&](int32_t node, size_t edge) {
        for (size_t steps = 0; steps < data.edges.size(); ++steps) {
            node = other(edge, node);
            if (edgesOf[size_t(node)].size() != 2) return edgesOf[size_t(node)].size() == 1;
            edge = edgesOf[size_t(node)][0] == edge ? edgesOf[size_t(node)][1] : edgesOf[size_t(node)][0];
        }
        return false;
    };
    std::vector<std::pair<int32_t, int32_t>> starts, trapped;
    for (size_t k = 0; k < data.edges.size(); ++k) {
        for (int32_t node : {data.edges[k].begin, data.edges[k].end}) {
            if (edgesOf[size_t(node)].size() < 3 || intoDeadEnd(node, k)) continue;
            bool trap = false;
            for (size_t e : edgesOf[size_t(node)]) trap |= intoDeadEnd(node, e);
            (trapFirst && trap ? trapped : starts).emplace_back(node, int32_t(k));
        }
    }
    for (auto* list : {&trapped, &starts}) {
        for (size_t k = list->size(); k > 1; --k) std::swap((*list)[k - 1], (*list)[rng.Below(uint32_t(k))]);
    }
    trapped.insert(trapped.end(), starts.begin(), starts.end());
    return trapped;
}
}  // namespace

std::optional<GeneratedLevel> Generate(uint64_t seed, const GenerateTargets& targets) {
    Random rng(seed);
    std::set<Family> wanted = targets.families;
    if (wanted.empty()) wanted.insert(Family::Lattice);
    // Eggs make the tail long and the level easy to lose: more of them while random players win
    // too often, fewer while they win too rarely.
    double difficulty = 0.5;
    for (int32_t attempt = 1; attempt <= targets.attempts; ++attempt) {
        std::optional<LevelData> laid = Make(rng, targets, difficulty);
        if (!laid || !Orvo::FitsPhoneView(*laid) || FamiliesOf(*laid) != wanted) continue;
        if (targets.nodes && !targets.nodes->Holds(int32_t(laid->nodes.size()))) continue;
        // The same roads played from a few starts: each start makes another puzzle of them.
        std::vector<std::pair<int32_t, int32_t>> starts = Starts(*laid, rng, targets.firstRoadLoses);
        starts.resize(std::min(starts.size(), kStartsTried));
        bool measured = false;
        for (const auto& [node, edge] : starts) {
            laid->startNode = node;
            laid->startEdge = edge;
            try {
                Orvo::Level graph;
                graph.Init(*laid);
                if (!graph.Problem().empty()) continue;
                GeneratedLevel made{*laid, {}, 0., attempt};
                {
                    Orvo::LevelPlay play(made.data);
                    made.solution = Orvo::Solve(play, {.maxStates = targets.maxStates});
                }
                if (made.solution.verdict != Orvo::Verdict::Winnable || !made.solution.fewest) continue;
                if (targets.swipes && !targets.swipes->Holds(int32_t(made.solution.swipes.size()))) continue;
                if (targets.randomWin) {
                    const Range<double> want = *targets.randomWin;
                    const Orvo::PlayoutOptions full{.playouts = targets.playouts};
                    const double quick =
                        Orvo::RandomWin(made.data, {.playouts = std::min(kScreenPlayouts, targets.playouts)});
                    const bool near = quick >= want.low - kScreenSlack && quick <= want.high + kScreenSlack;
                    if (near && targets.firstRoadLoses && !FirstRoadLoses(made.data, targets.maxStates))
                        continue;
                    made.randomWin =
                        near && targets.playouts > kScreenPlayouts ? Orvo::RandomWin(made.data, full) : quick;
                    // The eggs of the next layout follow the first start measured.
                    if (!measured) {
                        const double shift = 0.03 + 0.1 * rng.Unit();
                        if (made.randomWin > want.high) difficulty = std::min(1., difficulty + shift);
                        if (made.randomWin < want.low) difficulty = std::max(0., difficulty - shift);
                        measured = true;
                    }
                    if (!near || !want.Holds(made.randomWin)) continue;
                } else {
                    if (targets.firstRoadLoses && !FirstRoadLoses(made.data, targets.maxStates)) continue;
                    made.randomWin = Orvo::RandomWin(made.data, {.playouts = targets.playouts});
                }
                return made;
            } catch (const std::exception&) {
                break;  // roads the game cannot play: make another layout
            }
        }
    }
    return std::nullopt;
}

std::string LevelText(const LevelData& data) {
    auto num = [](float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", double(Tenth(v)));
        return std::string(text);
    };
    auto point = [&](Vec2 p) { return "{\"x\": " + num(p.x) + ", \"y\": " + num(p.y) + "}"; };
    auto list = [](const std::string& key, size_t count, const std::function<std::string(size_t)>& item) {
        std::string out = "  \"" + key + "\": [\n";
        for (size_t k = 0; k < count; ++k) out += "    " + item(k) + (k + 1 < count ? ",\n" : "\n");
        return out + "  ],\n";
    };
    std::string out = "{\n";
    out += list("nodes", data.nodes.size(),
                [&](size_t k) { return "{\"position\": " + point(data.nodes[k].position) + "}"; });
    out += list("edges", data.edges.size(), [&](size_t k) {
        const Orvo::EdgeData& e = data.edges[k];
        return "{\"begin\": " + std::to_string(e.begin) + ", \"end\": " + std::to_string(e.end) +
               ", \"height\": " + num(e.height) + ", \"eggCount\": " + std::to_string(e.eggCount) + "}";
    });
    out += list("fields", data.fields.size(), [&](size_t k) {
        std::string points, radius;
        for (size_t p = 0; p < data.fields[k].points.size(); ++p) {
            points += (p ? ", " : "") + point(data.fields[k].points[p]);
            radius +=
                (p ? ", " : "") + num(p < data.fields[k].radius.size() ? data.fields[k].radius[p] : 0.f);
        }
        return "{\"points\": [" + points + "], \"radius\": [" + radius + "]}";
    });
    if (data.riverPoints.size() >= 2) {
        std::string river;
        for (size_t p = 0; p < data.riverPoints.size(); ++p) {
            river += std::string(p ? ", " : "") + "{\"x\": " + std::to_string(data.riverPoints[p].x) +
                     ", \"y\": " + std::to_string(data.riverPoints[p].y) + "}";
        }
        out += "  \"riverPoints\": [" + river + "],\n";
    }
    out += "  \"startNode\": " + std::to_string(data.startNode) + ",\n";
    out += "  \"startEdge\": " + std::to_string(data.startEdge) + ",\n";
    std::string decorations = list("decorations", data.decorations.size(), [&](size_t k) {
        return "{\"type\": " + std::to_string(data.decorations[k].type) +
               ", \"position\": " + point(data.decorations[k].position) + "}";
    });
    decorations.erase(decorations.size() - 2, 1);  // the last member takes no comma
    return out + decorations + "}\n";
}

}  // namespace orvo_level
