/*
 * Draws random road layouts from a seed until one has the wanted features, can be won and meets
 * the targets, and writes a level out as text. For each attempt Generate calls Lay, which thins a
 * grid, adds crossings, a river, eggs and a dead end to a Layout, then copies it into a LevelData.
 * HasFeatures, the solver and the random playouts judge that data in turn, the cheap checks first.
 * One Random is passed through all of it, so adding, dropping or reordering a draw changes the
 * levels a seed gives.
 */
#include "gameplay/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>

#include "gameplay/LevelPlay.h"
#include "gameplay/RandomPlayouts.h"
#include "level/Level.h"

namespace orvo_level {

using engine::Vec2;
using Orvo::LevelData;

namespace {
constexpr float kBridge = 1.2f, kTunnel = -1.2f;  // the heights the shipped levels use
constexpr float kRoadInset = 0.2f;                // a field keeps this far from a flat road
constexpr float kRampInset = 0.6f;                // and this far from a bridge or tunnel
constexpr float kRiverHalfWidth = 0.5f;
constexpr int32_t kScreenPlayouts = 200;  // a quick look at the odds before the full count
// With 200 independent playouts the standard error of a win share is at most sqrt(0.25 / 200),
// about 0.035. A quick result more than 0.12 outside the wanted range is therefore very unlikely
// to come back inside it in the full count.
constexpr double kScreenSlack = 0.12;

// SplitMix64: the same numbers from the same seed everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    // n must not be zero, as it divides. Callers return early on an empty candidate list before
    // they draw from it.
    uint32_t Below(uint32_t n) { return uint32_t(Next() % n); }
    // The top 53 bits fill a double's precision exactly, so the result runs from 0 up to but not
    // including 1. Chance(0) is thus never true and Chance(1) always is.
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

// a and b index Layout::nodes, not the level's nodes, which Lay numbers anew. A positive height is
// a bridge, a negative one a tunnel, and 0 a flat road.
struct Road {
    int a, b;
    float height = 0.f;
    int32_t eggs = 0;
    bool deadEnd = false;
};

// A layout being made: grid nodes (some removed) and the roads between them.
struct Layout {
    int nx = 0, ny = 0;
    float step = 4.f;
    std::vector<Vec2> nodes;
    // Runs parallel to nodes, so whatever adds a node must add an entry here too, as AddDeadEnd
    // does. Removed nodes keep their place, which keeps the ids in roads valid.
    std::vector<bool> removed;
    std::vector<Road> roads;
    // The river runs along riverY from the left, and with a bend turns up at bendX to riverY2
    // and on to the right.
    std::optional<float> riverY;
    std::optional<float> bendX;
    // Equal to riverY while the river is straight, one step above it after a bend.
    float riverY2 = 0.f;
    int crossings = 0;

    // Row by row, for grid nodes only: with nx = 3, column 1 of row 2 is 7, and AddCrossing gets
    // them back as 7 % 3 = 1 and 7 / 3 = 2. A dead end's node is appended after the grid and has
    // no column or row of this kind.
    int Id(int i, int j) const { return j * nx + i; }
    int Degree(int node) const {
        int d = 0;
        for (const Road& r : roads) d += (r.a == node) + (r.b == node);
        return d;
    }
    // Finds a road whichever way round its ends are stored.
    std::optional<size_t> RoadBetween(int a, int b) const {
        for (size_t k = 0; k < roads.size(); ++k) {
            if ((roads[k].a == a && roads[k].b == b) || (roads[k].a == b && roads[k].b == a)) return k;
        }
        return std::nullopt;
    }
    // Floods along the roads from the first node that has one, then looks for a node with roads
    // that was not reached. Nodes without roads are ignored, and a layout with no roads at all
    // counts as not connected.
    bool Connected() const {
        std::vector<bool> seen(nodes.size(), false);
        std::vector<int> todo;
        for (size_t n = 0; n < nodes.size() && todo.empty(); ++n) {
            if (Degree(int(n)) > 0) todo.push_back(int(n));
        }
        if (todo.empty()) return false;
        seen[size_t(todo[0])] = true;
        while (!todo.empty()) {
            const int n = todo.back();
            todo.pop_back();
            for (const Road& r : roads) {
                const int other = r.a == n ? r.b : r.b == n ? r.a : -1;
                if (other >= 0 && !seen[size_t(other)]) {
                    seen[size_t(other)] = true;
                    todo.push_back(other);
                }
            }
        }
        for (size_t n = 0; n < nodes.size(); ++n) {
            if (Degree(int(n)) > 0 && !seen[n]) return false;
        }
        return true;
    }
};

// Field corners and decorations are rounded to the file's precision as they are made, so the level
// that is solved and measured is the one LevelText writes.
float Tenth(float v) {
    return std::round(v * 10.f) / 10.f;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // Clamping keeps the nearest point on the segment rather than on its endless line. The lower
    // bound on the divisor avoids dividing by zero when a and b coincide.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::distance(p, a + ab * t);
}

// Thins the full grid at random to `keep` of its roads, keeping it in one piece with no node
// left on a single road (a dead end ends the level, so only the dead-end feature makes one).
void Thin(Layout& l, Random& rng, double keep) {
    for (int j = 0; j < l.ny; ++j) {
        for (int i = 0; i < l.nx; ++i) {
            if (i + 1 < l.nx) l.roads.push_back({l.Id(i, j), l.Id(i + 1, j)});
            if (j + 1 < l.ny) l.roads.push_back({l.Id(i, j), l.Id(i, j + 1)});
        }
    }
    // A 3 by 4 grid has 8 roads across and 9 up, 17 in all; with keep = 0.8 the target is 13.6
    // rounded to 14, so at most three roads go.
    const size_t target = size_t(std::lround(double(l.roads.size()) * keep));
    std::vector<size_t> order(l.roads.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    // A Fisher-Yates shuffle with our own draws, since the order std::shuffle gives may differ
    // between standard libraries.
    for (size_t k = order.size(); k > 1; --k) std::swap(order[k - 1], order[rng.Below(uint32_t(k))]);
    std::vector<bool> gone(l.roads.size(), false);
    std::vector<Road> all = l.roads;
    size_t left = all.size();
    for (size_t k : order) {
        if (left <= target) break;
        std::vector<Road> without;
        for (size_t m = 0; m < all.size(); ++m) {
            if (!gone[m] && m != k) without.push_back(all[m]);
        }
        Layout trial = l;
        trial.roads = without;
        // The trial already lacks road k, so both its ends must still have two roads without it. A
        // refused road needs no second try, because later removals only take more roads away. The
        // loop can therefore run out with more roads left than the target.
        if (trial.Degree(all[k].a) < 2 || trial.Degree(all[k].b) < 2 || !trial.Connected()) continue;
        gone[k] = true;
        --left;
    }
    l.roads.clear();
    for (size_t m = 0; m < all.size(); ++m) {
        if (!gone[m]) l.roads.push_back(all[m]);
    }
}

// Turns a four-way intersection into a crossing: one road straight over (or under) the other.
bool AddCrossing(Layout& l, Random& rng, bool tunnel) {
    // Inner nodes that still have a direct road to each of their four neighbours. A node next to
    // an earlier crossing fails this, since its neighbour there has been removed.
    std::vector<int> candidates;
    for (int j = 1; j + 1 < l.ny; ++j) {
        for (int i = 1; i + 1 < l.nx; ++i) {
            const int n = l.Id(i, j);
            const int around[] = {l.Id(i - 1, j), l.Id(i + 1, j), l.Id(i, j - 1), l.Id(i, j + 1)};
            bool ok = !l.removed[size_t(n)];
            for (int m : around) ok = ok && !l.removed[size_t(m)] && l.RoadBetween(n, m);
            if (ok) candidates.push_back(n);
        }
    }
    if (candidates.empty()) return false;
    const int n = candidates[rng.Below(uint32_t(candidates.size()))];
    const int i = n % l.nx, j = n / l.nx;
    const int left = l.Id(i - 1, j), right = l.Id(i + 1, j), down = l.Id(i, j - 1), up = l.Id(i, j + 1);
    std::vector<Road> kept;
    for (const Road& r : l.roads) {
        if (r.a != n && r.b != n) kept.push_back(r);
    }
    l.roads = kept;
    // The node goes but its neighbours stay. Each of the four loses its road to n and gains an end
    // of one of the long roads below, so their degrees do not change and no dead end appears.
    l.removed[size_t(n)] = true;
    // A road over the river is a bridge, so there the crossing road goes under or stays flat.
    const bool verticalOver = l.riverY || rng.Chance(0.5);
    // Each new road joins two opposite neighbours and is two steps long. Only one of the pair is
    // given a height here, and the other stays flat.
    Road across{left, right, 0.f}, along{down, up, 0.f};
    Road& over = verticalOver ? along : across;
    Road& under = verticalOver ? across : along;
    if (tunnel) {
        under.height = kTunnel;
    } else {
        over.height = kBridge;
    }
    l.roads.push_back(across);
    l.roads.push_back(along);
    ++l.crossings;
    return true;
}

// A dead end off the top or bottom row: the level ends there, so its eggs are the last ones.
bool AddDeadEnd(Layout& l, Random& rng) {
    // Only nodes with two roads qualify, so the new road turns its node into a junction of three,
    // with two other roads beside the dead end.
    std::vector<int> candidates;
    for (int i = 0; i < l.nx; ++i) {
        for (int j : {0, l.ny - 1}) {
            if (!l.removed[size_t(l.Id(i, j))] && l.Degree(l.Id(i, j)) == 2) candidates.push_back(l.Id(i, j));
        }
    }
    if (candidates.empty()) return false;
    const int from = candidates[rng.Below(uint32_t(candidates.size()))];
    // Row 0 is the bottom one, so from there the road leads down, away from the grid, and from the
    // top row it leads up.
    const float dy = from / l.nx == 0 ? -l.step : l.step;
    l.nodes.push_back(l.nodes[size_t(from)] + Vec2(0.f, dy));
    l.removed.push_back(false);
    // Carries one to three eggs of its own. Lay calls this after PlaceEggs, so they are neither
    // replaced nor counted in that total.
    l.roads.push_back({from, int(l.nodes.size()) - 1, 0.f, int32_t(1 + rng.Below(3)), true});
    return true;
}

// Difficulty runs from 0 to 1 and raises both the share of roads that carry eggs, from 0.35 to 1,
// and the number a road may hold.
void PlaceEggs(Layout& l, Random& rng, double difficulty) {
    const double density = 0.35 + 0.65 * difficulty;
    const double perStep = 1. + 2.5 * difficulty;
    int32_t total = 0;
    for (Road& r : l.roads) {
        if (r.deadEnd) continue;
        const float length = glm::distance(l.nodes[size_t(r.a)], l.nodes[size_t(r.b)]);
        // Longer roads may hold more: at difficulty 0.5, perStep is 2.25, so a road of one step
        // holds up to 2 eggs, and a crossing road of two steps up to 5, as 4.5 rounds up. The
        // lower bound of 1 keeps the draw valid.
        const uint32_t most = std::max(1u, uint32_t(std::lround(perStep * length / l.step)));
        r.eggs = rng.Chance(density) ? int32_t(1 + rng.Below(most)) : 0;
        total += r.eggs;
    }
    // A layout whose draws left fewer than two eggs gets two more on one road, so no level comes
    // out nearly empty.
    if (total < 2) l.roads[rng.Below(uint32_t(l.roads.size()))].eggs += 2;
}

// Whether a bridge or tunnel runs along the segment a–b.
bool RampAlong(const Layout& l, Vec2 a, Vec2 b) {
    for (const Road& r : l.roads) {
        if (std::abs(r.height) < 0.1f) continue;
        const Vec2 p = l.nodes[size_t(r.a)], q = l.nodes[size_t(r.b)];
        // Both ends are tested against the road instead of being compared with its ends, because a
        // crossing road is two steps long and each cell beside it shares only half of it.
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

// The corners are 0 bottom left, 1 top left, 2 top right and 3 bottom right, which matters to
// callers that set a radius by index.
Orvo::FieldData Rectangle(float x0, float y0, float x1, float y1) {
    return Polygon({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}});
}

// The river's centre line, from far left to far right.
std::vector<Vec2> RiverLine(const Layout& l, float left, float right) {
    if (!l.riverY) return {};
    if (!l.bendX) return {{left, *l.riverY}, {right, *l.riverY}};
    return {{left, *l.riverY}, {*l.bendX, *l.riverY}, {*l.bendX, l.riverY2}, {right, l.riverY2}};
}

bool CrossesRiver(const Layout& l, Vec2 a, Vec2 b) {
    const std::vector<Vec2> line = RiverLine(l, -1e6f, 1e6f);
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        const Vec2 c = line[k], d = line[k + 1];
        if ((a.x == b.x) == (c.x == d.x)) continue;  // parallel
        // Roads and river both run along the axes, so where they could meet takes its x from the
        // upright one and its y from the level one. It still has to lie on both segments.
        const Vec2 meet = a.x == b.x ? Vec2(a.x, c.y) : Vec2(c.x, a.y);
        if (SegmentDistance(meet, a, b) < 0.01f && SegmentDistance(meet, c, d) < 0.01f) return true;
    }
    return false;
}

// A field in most grid cells, kept off the roads; the river splits a cell into two fields along
// its banks.
void PlaceFields(const Layout& l, Random& rng, LevelData& data) {
    for (int j = 0; j + 1 < l.ny; ++j) {
        for (int i = 0; i + 1 < l.nx; ++i) {
            // About one cell in seven stays bare.
            if (rng.Chance(0.15)) continue;
            const float x0 = float(i) * l.step, x1 = x0 + l.step, y0 = float(j) * l.step, y1 = y0 + l.step;
            // Each side is inset on its own, so a cell with a bridge only on its left starts 0.6
            // in from there and 0.2 in from the other sides. This reads road heights, so Lay must
            // have set all of them first.
            auto inset = [&](Vec2 a, Vec2 b) { return RampAlong(l, a, b) ? kRampInset : kRoadInset; };
            const float left = x0 + inset({x0, y0}, {x0, y1}), right = x1 - inset({x1, y0}, {x1, y1});
            const float bottom = y0 + inset({x0, y0}, {x1, y0}), top = y1 - inset({x0, y1}, {x1, y1});
            const float w = kRiverHalfWidth;
            const float bend = l.bendX.value_or(1e9f);
            const float y = l.riverY.value_or(-1e9f), y2 = l.riverY2;
            // The upper stretch lies just one row above the lower one, so the river's upright part
            // passes through two cells only, the one where it turns up and the one where it turns
            // right. Other cells of that column get a plain field.
            const bool bendHere = l.riverY && l.bendX && bend > x0 && bend < x1;
            if (bendHere && y > y0 && y < y1) {
                // The river comes in from the left and turns up: a field inside the bend, and
                // one around its outside, both rounded along the bank.
                data.fields.push_back(Rectangle(left, y + w, bend - w, top));
                data.fields.back().radius[3] = 1.f;
                // With step 4, bendX 2 and riverY 6, the inner field ends at x = 1.5 and starts at
                // y = 5.5 + 1 = 6.5, while this one turns its rounded corner at (2.5, 5.5),
                // leaving the river one unit wide between them.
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
                // Left of the bend the river is at riverY, right of it at riverY2. With riverY 6
                // in the cell from y = 4 to 8, this field ends at 5.5 and the next starts at 6.5.
                data.fields.push_back(Rectangle(left, bottom, right, *across - w));
                data.fields.push_back(Rectangle(left, *across + w, right, top));
            } else {
                data.fields.push_back(Rectangle(left, bottom, right, top));
            }
        }
    }
}

// Trees and buildings around the roads, off them and off the river.
void PlaceDecorations(const Layout& l, Random& rng, LevelData& data, Vec2 low, Vec2 high) {
    const int count = 8 + int(rng.Below(10));
    // Wants 8 to 17 decorations but stops after 300 tries, so a crowded level simply ends up with
    // fewer.
    for (int tries = 0; tries < 300 && int(data.decorations.size()) < count; ++tries) {
        // Points fall up to 3 outside the roads on each side. Values in braces are evaluated left
        // to right, so x always takes the first draw and y the second; as arguments in parentheses
        // their order would be up to the compiler.
        const Vec2 p{Tenth(low.x - 3.f + float(rng.Unit()) * (high.x - low.x + 6.f)),
                     Tenth(low.y - 3.f + float(rng.Unit()) * (high.y - low.y + 6.f))};
        const std::vector<Vec2> river = RiverLine(l, low.x - 6.f, high.x + 6.f);
        bool clear = true;
        for (size_t k = 0; k + 1 < river.size(); ++k)
            clear = clear && SegmentDistance(p, river[k], river[k + 1]) > 1.2f;
        for (const Road& r : l.roads)
            clear = clear && SegmentDistance(p, l.nodes[size_t(r.a)], l.nodes[size_t(r.b)]) > 0.9f;
        for (const Orvo::DecorationData& d : data.decorations)
            clear = clear && glm::distance(p, d.position) > 1.f;
        if (!clear) continue;
        const bool tree = rng.Chance(0.7);
        // Types 0 to 3 are trees, 4 to 10 buildings.
        data.decorations.push_back({int32_t(tree ? rng.Below(4) : 4 + rng.Below(7)), p});
    }
}

// One layout from `rng`, or none when the grid left no room for a feature asked for.
std::optional<LevelData> Lay(Random& rng, const std::set<Feature>& features, double difficulty) {
    Layout l;
    const bool river = features.count(Feature::River) > 0;
    const bool tunnel = features.count(Feature::Tunnel) > 0;
    // A tunnel or a bridge needs another road to pass, so asking for either asks for a crossing as
    // well.
    const bool crossing = tunnel || features.count(Feature::Crossing) || features.count(Feature::Bridge);
    // A river needs step 4: it runs half a step off the grid lines, at whole numbers such as 1.5 *
    // 4 = 6, and riverPoints holds integers. With step 3 the same place would be 4.5 and lose its
    // fraction.
    l.step = river || rng.Chance(0.6) ? 4.f : 3.f;
    l.nx = 3 + int(rng.Below(2));
    // One to three rows more than columns, so the level is taller than wide. The smallest grid, 3
    // by 4, has two inner nodes that could become crossings.
    l.ny = l.nx + 1 + int(rng.Below(3));
    for (int j = 0; j < l.ny; ++j) {
        for (int i = 0; i < l.nx; ++i) l.nodes.push_back({float(i) * l.step, float(j) * l.step});
    }
    l.removed.assign(l.nodes.size(), false);
    // Crossings need a node with all four roads, so more of the grid is kept when one is wanted.
    Thin(l, rng, crossing ? 0.8 + 0.15 * rng.Unit() : 0.6 + 0.3 * rng.Unit());
    if (river) {
        // The gap between rows the river runs in, from 1 up to the topmost. Gap 0 is left out, so
        // at least one whole row of cells lies below the river.
        const int gap = 1 + int(rng.Below(uint32_t(l.ny - 2)));
        l.riverY = l.riverY2 = (float(gap) + 0.5f) * l.step;
        // Half the rivers bend up a row between two columns, where there is a row to bend to.
        if (gap + 2 < l.ny && rng.Chance(0.5)) {
            l.bendX = (float(rng.Below(uint32_t(l.nx - 1))) + 0.5f) * l.step;
            l.riverY2 = *l.riverY + l.step;
        }
    }
    if (crossing) {
        // With both asked for, a bridge over one road and a tunnel under another.
        const bool both = tunnel && features.count(Feature::Bridge) && !river;
        // With a river, its own bridges can meet the wish for one, so tunnel and bridge together
        // do not force two crossings.
        const int count = both ? 2 : 1 + int(rng.Below(2));
        for (int k = 0; k < count; ++k) {
            // When both are wanted the first crossing is the tunnel and the second the bridge. A
            // second crossing drawn only by chance also fails the layout if there is no room for
            // it.
            if (!AddCrossing(l, rng, tunnel && !(both && k == 1))) return std::nullopt;
        }
    }
    if (l.riverY) {
        for (Road& r : l.roads) {
            if (CrossesRiver(l, l.nodes[size_t(r.a)], l.nodes[size_t(r.b)])) r.height = kBridge;
        }
    }
    // Must come before the dead end, which brings its own eggs, and after the crossings, whose new
    // roads need theirs.
    PlaceEggs(l, rng, difficulty);
    if (features.count(Feature::DeadEnd) && !AddDeadEnd(l, rng)) return std::nullopt;

    // The nodes still on a road, in grid order.
    LevelData data;
    // Maps a layout node to its place in data.nodes, with -1 for one that is left out. Roads,
    // start node and start edge all go through the layout's numbering first.
    std::vector<int> index(l.nodes.size(), -1);
    for (size_t n = 0; n < l.nodes.size(); ++n) {
        if (l.removed[n] || l.Degree(int(n)) == 0) continue;
        index[n] = int(data.nodes.size());
        data.nodes.push_back({l.nodes[n]});
    }
    // Edges keep the order of l.roads, so an index into l.roads is also one into data.edges. The
    // start edge below relies on this.
    for (const Road& r : l.roads)
        data.edges.push_back({index[size_t(r.a)], index[size_t(r.b)], r.height, r.eggs});
    std::vector<int> junctions;
    for (size_t n = 0; n < l.nodes.size(); ++n) {
        if (index[n] >= 0 && l.Degree(int(n)) >= 3) junctions.push_back(int(n));
    }
    // The level starts at a junction of three roads or more, so a layout without one is given up.
    if (junctions.empty()) return std::nullopt;
    const int start = junctions[rng.Below(uint32_t(junctions.size()))];
    // The first road is never the dead end, which would finish the level at once. A junction has
    // at most one dead end, so at least two roads remain to draw from.
    std::vector<int> firstRoads;
    for (size_t k = 0; k < l.roads.size(); ++k) {
        if ((l.roads[k].a == start || l.roads[k].b == start) && !l.roads[k].deadEnd)
            firstRoads.push_back(int(k));
    }
    data.startNode = index[size_t(start)];
    data.startEdge = firstRoads[rng.Below(uint32_t(firstRoads.size()))];

    Vec2 low = data.nodes[0].position, high = low;
    for (const Orvo::NodeData& n : data.nodes) {
        low = glm::min(low, n.position);
        high = glm::max(high, n.position);
    }
    // The ends lie 6 beyond the outermost nodes. All these coordinates are whole with step 4, so
    // the conversion to int loses nothing.
    for (Vec2 p : RiverLine(l, low.x - 6.f, high.x + 6.f)) data.riverPoints.push_back({int(p.x), int(p.y)});
    PlaceFields(l, rng, data);
    PlaceDecorations(l, rng, data, low, high);
    return data;
}

// Judges the finished data rather than what Lay meant to build, and refuses features nobody asked
// for as well as missing ones.
bool HasFeatures(const LevelData& data, const std::set<Feature>& features) {
    int bridges = 0, tunnels = 0, crossings = 0, deadEnds = 0;
    std::vector<int> degree(data.nodes.size(), 0);
    for (const Orvo::EdgeData& e : data.edges) {
        ++degree[size_t(e.begin)];
        ++degree[size_t(e.end)];
        bridges += e.height >= 0.1f;
        tunnels += e.height <= -0.1f;
    }
    for (int d : degree) deadEnds += d == 1;
    // A crossing is a ramp whose road runs over or under another road, not only over the river.
    for (const Orvo::EdgeData& e : data.edges) {
        if (std::abs(e.height) < 0.1f) continue;
        const Vec2 a = data.nodes[size_t(e.begin)].position, b = data.nodes[size_t(e.end)].position;
        for (const Orvo::EdgeData& f : data.edges) {
            const Vec2 c = data.nodes[size_t(f.begin)].position, d = data.nodes[size_t(f.end)].position;
            const bool perpendicular = (a.x == b.x) != (c.x == d.x);
            if (!perpendicular) continue;
            const Vec2 meet = a.x == b.x ? Vec2(a.x, c.y) : Vec2(c.x, a.y);
            // The meeting point must be well inside the ramp. Otherwise each road that joins a
            // bridge at a right angle at its end would count as a crossing. A pair of two ramps is
            // counted twice, which is harmless as only zero or more matters.
            crossings += SegmentDistance(meet, a, b) < 0.01f && SegmentDistance(meet, c, d) < 0.01f &&
                         glm::distance(meet, a) > 0.5f && glm::distance(meet, b) > 0.5f;
        }
    }
    const bool river = data.riverPoints.size() >= 2;
    auto wants = [&](Feature f) { return features.count(f) > 0; };
    const bool crossingWanted = wants(Feature::Crossing) || wants(Feature::Bridge) || wants(Feature::Tunnel);
    // Bridges are also fine unasked with a river or a plain crossing, as both are made with them.
    // When only a tunnel is wanted, a bridge makes the layout fail.
    const bool bridgesAllowed = wants(Feature::Bridge) || river || wants(Feature::Crossing);
    return river == wants(Feature::River) && (tunnels > 0) == wants(Feature::Tunnel) &&
           (deadEnds > 0) == wants(Feature::DeadEnd) && (crossings > 0) == crossingWanted &&
           (!wants(Feature::Bridge) || bridges > 0) && (bridgesAllowed || bridges == 0);
}
}  // namespace

std::optional<Feature> FeatureNamed(const std::string& name) {
    if (name == "river") return Feature::River;
    if (name == "bridge") return Feature::Bridge;
    if (name == "tunnel") return Feature::Tunnel;
    if (name == "deadend") return Feature::DeadEnd;
    if (name == "crossing") return Feature::Crossing;
    return std::nullopt;
}

std::optional<GeneratedLevel> Generate(uint64_t seed, const GenerateTargets& targets) {
    Random rng(seed);
    // Eggs make the tail long and the level easy to lose: more of them while random players win
    // too often, fewer while they win too rarely.
    double difficulty = 0.5;
    // A rejected attempt goes on from where the generator's draws stopped, so each one lays out
    // something new, and difficulty carries over between attempts.
    for (int32_t attempt = 1; attempt <= targets.attempts; ++attempt) {
        const std::optional<LevelData> laid = Lay(rng, targets.features, difficulty);
        if (!laid || !HasFeatures(*laid, targets.features)) continue;
        if (targets.nodes && !targets.nodes->Holds(int32_t(laid->nodes.size()))) continue;
        try {
            Orvo::Level graph;
            graph.Init(*laid);
            if (!graph.Problem().empty()) continue;
            GeneratedLevel made{*laid, {}, 0., attempt};
            {
                // The play is scoped so that it is gone before the random playouts, which start
                // from the level data.
                Orvo::LevelPlay play(made.data);
                made.solution = Orvo::Solve(play, {.maxStates = targets.maxStates});
            }
            if (made.solution.verdict != Orvo::Verdict::Winnable) continue;
            if (targets.swipes && !targets.swipes->Holds(int32_t(made.solution.swipes.size()))) continue;
            if (targets.randomWin) {
                const Range<double> want = *targets.randomWin;
                const Orvo::PlayoutOptions full{.playouts = targets.playouts};
                // Never more playouts than the target asks for. If that is 200 or fewer, this is
                // already the full measurement and is not repeated.
                const double quick =
                    Orvo::RandomWin(made.data, {.playouts = std::min(kScreenPlayouts, targets.playouts)});
                const bool near = quick >= want.low - kScreenSlack && quick <= want.high + kScreenSlack;
                // For a wanted range of 0.05 to 0.2, a quick 0.3 is within 0.32 and gets the full
                // count, while a quick 0.5 is refused without it.
                made.randomWin =
                    near && targets.playouts > kScreenPlayouts ? Orvo::RandomWin(made.data, full) : quick;
                // A step of 0.03 to 0.13. Even a quick result that is far off steers the
                // difficulty, but layouts rejected before this point leave it alone.
                const double shift = 0.03 + 0.1 * rng.Unit();
                if (made.randomWin > want.high) difficulty = std::min(1., difficulty + shift);
                if (made.randomWin < want.low) difficulty = std::max(0., difficulty - shift);
                if (!near || !want.Holds(made.randomWin)) continue;
            } else {
                // Without a target the win share is still measured, for the caller to read, but it
                // rejects nothing.
                made.randomWin = Orvo::RandomWin(made.data, {.playouts = targets.playouts});
            }
            return made;
        } catch (const std::exception&) {
            continue;  // a layout the game cannot play: make another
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
    // Each list ends in a comma because another member follows it; only the last one written needs
    // that undone.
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
            // A field with fewer radii than points is written with 0 for the rest, so both lists
            // come out equally long.
            radius +=
                (p ? ", " : "") + num(p < data.fields[k].radius.size() ? data.fields[k].radius[p] : 0.f);
        }
        return "{\"points\": [" + points + "], \"radius\": [" + radius + "]}";
    });
    // Fewer than two points make no line, and HasFeatures does not count them as a river either,
    // so the member is left out.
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
    // The text ends in "],\n", so the comma is the second character from the end and the line
    // break stays.
    decorations.erase(decorations.size() - 2, 1);  // the last member takes no comma
    return out + decorations + "}\n";
}

}  // namespace orvo_level
