/*
 * Sorts a level into families by the shape of its road graph. FamiliesOf indexes the roads by
 * node, cuts them into chains between stopping nodes, then looks at each chain's turns and ends,
 * at ramps crossing other roads, at dead ends and at ladder rungs. One level can belong to several
 * families; Lattice is the answer when nothing else fits. The remaining functions turn families
 * into text and back.
 */
#include "gameplay/LevelFamily.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace orvo_level {

using engine::SegmentDistance;
using engine::Vec2;

namespace {
// FamilyNamed searches this list, so a family missing here cannot be found by its name.
constexpr Family kAll[] = {Family::Lattice,  Family::Ring, Family::Eight,  Family::Ladder, Family::Spiral,
                           Family::Corridor, Family::Knot, Family::Pocket, Family::River};
constexpr int kSpiralTurns = 4;
constexpr int kCorridorTurns = 4;
constexpr float kCorridorLength = 14.f;
constexpr int kLadderRungs = 3;

// A run of roads between two stopping nodes (ends equal for a loop), as the game makes its paths.
struct Chain {
    std::vector<int> nodes;
    std::vector<size_t> edges;
    float length = 0.f;
};

// Holds a reference to the level, which must outlive it. Node indexes in the edges are used
// unchecked, so they have to lie within the level's nodes.
struct Graph {
    const Orvo::LevelData& data;
    std::vector<std::vector<size_t>> edgesOf;  // per node

    explicit Graph(const Orvo::LevelData& d) : data(d), edgesOf(d.nodes.size()) {
        for (size_t e = 0; e < d.edges.size(); ++e) {
            edgesOf[size_t(d.edges[e].begin)].push_back(e);
            edgesOf[size_t(d.edges[e].end)].push_back(e);
        }
    }
    Vec2 At(int node) const { return data.nodes[size_t(node)].position; }
    int Other(size_t edge, int node) const {
        const Orvo::EdgeData& e = data.edges[edge];
        return e.begin == node ? e.end : e.begin;
    }
    size_t Degree(int node) const { return edgesOf[size_t(node)].size(); }
    std::optional<size_t> EdgeBetween(int a, int b) const {
        for (size_t e : edgesOf[size_t(a)]) {
            if (Other(e, a) == b) return e;
        }
        return std::nullopt;
    }
};

std::vector<Chain> Chains(const Graph& g) {
    std::vector<Chain> chains;
    std::vector<bool> walked(g.data.edges.size(), false);
    for (int start = 0; start < int(g.data.nodes.size()); ++start) {
        // A node with exactly two roads is passed through; junctions and dead ends are where
        // chains start and stop.
        if (g.Degree(start) == 2) continue;
        for (size_t first : g.edgesOf[size_t(start)]) {
            // A chain can be entered from both ends, and the mark keeps it from being listed
            // twice. For roads 0–1–2, the walk from 0 takes both roads, so the one from 2 finds
            // its road already walked.
            if (walked[first]) continue;
            Chain chain{{start}, {}, 0.f};
            int at = start;
            size_t edge = first;
            while (true) {
                walked[edge] = true;
                const int next = g.Other(edge, at);
                chain.edges.push_back(edge);
                chain.nodes.push_back(next);
                chain.length += glm::distance(g.At(at), g.At(next));
                if (g.Degree(next) != 2) break;
                const auto& two = g.edgesOf[size_t(next)];
                // Leaves by the road it did not arrive on, so the walk keeps going forward.
                edge = two[0] == edge ? two[1] : two[0];
                at = next;
            }
            chains.push_back(std::move(chain));
        }
    }
    return chains;
}

// Turns along the chain, left +1 and right -1; straight on is no turn.
std::vector<int> Turns(const Graph& g, const Chain& c) {
    std::vector<int> turns;
    for (size_t k = 1; k + 1 < c.nodes.size(); ++k) {
        const Vec2 in = g.At(c.nodes[k]) - g.At(c.nodes[k - 1]),
                   out = g.At(c.nodes[k + 1]) - g.At(c.nodes[k]);
        // The sign of the cross product gives the side: going (1, 0) then (0, 1) yields 1, a left
        // turn. Only inner nodes are examined, so the corner where a loop closes is not counted.
        const float cross = in.x * out.y - in.y * out.x;
        if (std::abs(cross) > 1e-3f) turns.push_back(cross > 0.f ? 1 : -1);
    }
    return turns;
}

int LongestSameWay(const std::vector<int>& turns) {
    int best = 0, run = 0;
    for (size_t k = 0; k < turns.size(); ++k) {
        // A change of side starts a new run at 1: the turns 1, 1, -1, -1, -1 give 3, and no turns
        // give 0.
        run = k > 0 && turns[k] == turns[k - 1] ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

// Whether the ramp `e` runs over or under road `f` away from both roads' ends.
bool Crosses(const Graph& g, size_t e, size_t f) {
    const Orvo::EdgeData& re = g.data.edges[e];
    // Only the first road has to be a ramp, so the answer can differ when the two are swapped;
    // callers try both orders.
    if (std::abs(re.height) < 0.1f || e == f) return false;
    const Vec2 a = g.At(re.begin), b = g.At(re.end);
    const Vec2 c = g.At(g.data.edges[f].begin), d = g.At(g.data.edges[f].end);
    if ((std::abs(a.x - b.x) < 0.1f) == (std::abs(c.x - d.x) < 0.1f)) return false;  // parallel
    // Takes x from the road of constant x and y from the other. A ramp from (0, -2) to (0, 2) and
    // a road from (-2, 0) to (2, 0) meet at (0, 0), two units from every end, so they cross. The
    // distance checks below reject roads that merely touch near an end.
    const Vec2 meet = std::abs(a.x - b.x) < 0.1f ? Vec2(a.x, c.y) : Vec2(c.x, a.y);
    return SegmentDistance(meet, a, b) < 0.01f && SegmentDistance(meet, c, d) < 0.01f &&
           glm::distance(meet, a) > 0.5f && glm::distance(meet, b) > 0.5f && glm::distance(meet, c) > 0.5f &&
           glm::distance(meet, d) > 0.5f;
}

// Rungs in a row from the rung a–b: each next rung one rail step on, both rails straight.
bool StartsLadder(const Graph& g, int a, int b) {
    // A rail node needs at most two rail pieces and one rung; a node with four roads rules the
    // ladder out.
    const auto narrow = [&](int n) { return g.Degree(n) <= 3; };
    if (!narrow(a) || !narrow(b)) return false;
    const Vec2 rung = g.At(b) - g.At(a);
    for (size_t rail : g.edgesOf[size_t(a)]) {
        const int a1 = g.Other(rail, a);
        const Vec2 step = g.At(a1) - g.At(a);
        // A rail must leave at a right angle to the rung, which also skips the rung itself.
        if (std::abs(glm::dot(step, rung)) > 1e-3f) continue;
        int rungs = 1, p = a, q = b;
        while (rungs < kLadderRungs) {
            int p1 = -1, q1 = -1;
            for (int n = 0; n < int(g.data.nodes.size()); ++n) {
                // The next rung is sought by position. From a rung (0, 0)–(2, 0) with step (0, 3),
                // nodes are needed at (0, 3) and (2, 3), then at (0, 6) and (2, 6), each pair
                // joined to the last by both rails and to each other by a rung.
                if (glm::distance(g.At(n), g.At(p) + step) < 0.05f) p1 = n;
                if (glm::distance(g.At(n), g.At(q) + step) < 0.05f) q1 = n;
            }
            if (p1 < 0 || q1 < 0 || !g.EdgeBetween(p, p1) || !g.EdgeBetween(q, q1) ||
                !g.EdgeBetween(p1, q1) || !narrow(p1) || !narrow(q1))
                break;
            ++rungs;
            p = p1;
            q = q1;
        }
        if (rungs >= kLadderRungs) return true;
    }
    return false;
}
}  // namespace

const char* FamilyName(Family family) {
    switch (family) {
        case Family::Lattice:
            return "lattice";
        case Family::Ring:
            return "ring";
        case Family::Eight:
            return "eight";
        case Family::Ladder:
            return "ladder";
        case Family::Spiral:
            return "spiral";
        case Family::Corridor:
            return "corridor";
        case Family::Knot:
            return "knot";
        case Family::Pocket:
            return "pocket";
        case Family::River:
            return "river";
    }
    return "";
}

std::optional<Family> FamilyNamed(const std::string& name) {
    for (Family f : kAll) {
        if (name == FamilyName(f)) return f;
    }
    return std::nullopt;
}

std::set<Family> FamiliesOf(const Orvo::LevelData& data) {
    const Graph g(data);
    std::set<Family> out;
    const std::vector<Chain> chains = Chains(g);
    std::vector<size_t> chainOf(data.edges.size(), 0);
    for (size_t c = 0; c < chains.size(); ++c) {
        for (size_t e : chains[c].edges) chainOf[e] = c;
    }
    for (const Chain& c : chains) {
        const std::vector<int> turns = Turns(g, c);
        // Spiral is tested first, so a chain with four turns the same way is not also a corridor.
        // Turns alternating left and right leave the longest run at 1; four of them make a
        // corridor if the chain is open and at least 14 long.
        if (LongestSameWay(turns) >= kSpiralTurns) {
            out.insert(Family::Spiral);
        } else if (c.nodes.front() != c.nodes.back() && int(turns.size()) >= kCorridorTurns &&
                   c.length >= kCorridorLength) {
            out.insert(Family::Corridor);
        }
        if (c.nodes.front() != c.nodes.back()) continue;
        // A chain that returns to its start is an eight if one of its ramps crosses another of its
        // roads, otherwise a ring.
        bool selfCrossing = false;
        for (size_t e : c.edges) {
            for (size_t f : c.edges) selfCrossing |= Crosses(g, e, f);
        }
        out.insert(selfCrossing ? Family::Eight : Family::Ring);
    }
    int crossings = 0;
    for (size_t e = 0; e < data.edges.size(); ++e) {
        // Crossings within one chain are left out, so a loop crossing itself does not add to the
        // knot count.
        for (size_t f = 0; f < data.edges.size(); ++f)
            crossings += chainOf[e] != chainOf[f] && Crosses(g, e, f);
    }
    if (crossings >= 2) out.insert(Family::Knot);
    for (int n = 0; n < int(data.nodes.size()); ++n) {
        if (g.Degree(n) == 1) out.insert(Family::Pocket);
    }
    // Each road is tried as the first rung from both ends, until one ladder is found.
    for (size_t e = 0; e < data.edges.size() && !out.count(Family::Ladder); ++e) {
        if (StartsLadder(g, data.edges[e].begin, data.edges[e].end) ||
            StartsLadder(g, data.edges[e].end, data.edges[e].begin))
            out.insert(Family::Ladder);
    }
    if (data.riverPoints.size() >= 2) out.insert(Family::River);
    if (out.empty()) out.insert(Family::Lattice);
    return out;
}

std::string FamilyText(const std::set<Family>& families) {
    std::string text;
    // Names follow the set's order, joined by a plus sign; an empty set gives an empty text.
    for (Family f : families) text += (text.empty() ? "" : "+") + std::string(FamilyName(f));
    return text;
}

}  // namespace orvo_level
