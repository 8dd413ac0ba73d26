/*
 * Reports layout faults by reducing roads and river stretches to axis-aligned boxes and testing
 * how those boxes meet. CheckLayout builds one RoadSpan per usable edge, and the crossing, river
 * and decoration tests all work on that list. Its helpers append to one result vector, so problems
 * come out grouped: road crossings, then bridge length and river crossings, then decorations, then
 * river points. The level itself is only read, and an empty result means no test found anything.
 */
#include "level/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <sstream>

#include "level/DecorationData.h"
#include "level/LTurn.h"
#include "level/River.h"

namespace Orvo {

namespace {
using engine::Vec2;

// Shared tolerance for flat heights, overlap length, junction distance and river direction;
// changing it shifts all of these tests together.
constexpr float e = 0.1f;
constexpr float kMinBridgeLength = 3.5f;
// How near a road's middle line a decoration stands on it: the road's half width and about the
// half width of the model.
constexpr float kTreeReach = LTurn::W + 0.25f;
constexpr float kBuildingReach = LTurn::W + 0.4f;

struct Box {
    Vec2 low, high;
    // An inverted box means the runs are apart. A straight road has zero thickness on one axis, so
    // equal bounds must count as filled, and the slack keeps runs that just touch.
    bool Empty() const { return low.x > high.x + 1e-4f || low.y > high.y + 1e-4f; }
    Vec2 Middle() const { return (low + high) * 0.5f; }
    // The longer side, which separates a crossing (near 0) from a stretch of overlap.
    float Length() const { return std::max(high.x - low.x, high.y - low.y); }
};

// Sorting each coordinate makes the direction of the run irrelevant. A slanted run would become
// its whole bounding rectangle, so the tests are exact only for horizontal and vertical ones.
Box Span(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

// Where two axis-aligned runs meet: a point where they cross, a stretch where they overlap.
Box Meet(const Box& a, const Box& b) {
    // For (4,8)-(4,12) and (0,10)-(8,10) both corners come out as (4,10), a box of length 0.
    return {glm::max(a.low, b.low), glm::min(a.high, b.high)};
}

// Clamping gives the nearest point of the run: from (5,1) to the run (0,0)-(4,0) that is its end
// (4,0).
float DistanceToRun(Vec2 p, const Box& run) {
    return glm::distance(p, glm::clamp(p, run.low, run.high));
}

struct RoadSpan {
    // Position in data.edges, which differs from the position in the road list once an edge has
    // been skipped.
    int index;
    Vec2 a, b;
    Box span;
    float height;
};

std::string NumberText(float v) {
    // Near-whole values print without decimals, so 3.9995 reads "4"; others keep at most two, so
    // 2.346 reads "2.35".
    if (std::abs(v - std::round(v)) < 1e-3f) return std::to_string(long(std::lround(v)));
    std::ostringstream text;
    text << std::round(v * 100.f) / 100.f;
    return text.str();
}

std::string RoadText(const RoadSpan& r) {
    return "road " + PointText(r.a) + "-" + PointText(r.b);
}

bool Flat(float height) {
    // Same 0.1 limit as Edge::IsFlat; the two must agree, or a road would be checked as one kind
    // and built as another.
    return std::abs(height) < e;
}

void CrossingRoads(const LevelData& data, const std::vector<RoadSpan>& roads,
                   std::vector<LayoutProblem>& out) {
    // Swept along x, so that a large level does not compare every road with every other.
    std::vector<size_t> order(roads.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::sort(order.begin(), order.end(),
              [&](size_t i, size_t j) { return roads[i].span.low.x < roads[j].span.low.x; });
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const RoadSpan& r = roads[order[oi]];
        if (!Flat(r.height)) continue;
        for (size_t oj = oi + 1; oj < order.size(); ++oj) {
            const RoadSpan& s = roads[order[oj]];
            // Later roads in the order start at least as far right, so none can reach r. The slack
            // matches Box::Empty, so touching roads are still compared.
            if (s.span.low.x > r.span.high.x + 1e-4f) break;
            if (!Flat(s.height)) continue;
            const Box meet = Meet(r.span, s.span);
            if (meet.Empty()) continue;
            const EdgeData& er = data.edges[size_t(r.index)];
            const EdgeData& es = data.edges[size_t(s.index)];
            const Vec2 at = meet.Middle();
            // Named in the level's order of roads.
            const std::string first = RoadText(r.index < s.index ? r : s),
                              second = RoadText(r.index < s.index ? s : r);
            // Tested before the junction, because a shared node does not excuse an overlap:
            // (0,0)-(4,0) and (0,0)-(2,0) share a stretch of 2.
            if (meet.Length() > e) {
                out.push_back({first + " runs over " + second, at});
                continue;
            }
            // Roads of one node meet there: a junction.
            bool junction = false;
            for (int32_t n : {er.begin, er.end}) {
                // Both roads must use the same node index; two separate nodes at one spot do not
                // join them.
                if ((n == es.begin || n == es.end) && glm::distance(data.nodes[size_t(n)].position, at) < e)
                    junction = true;
            }
            if (!junction) out.push_back({first + " crosses " + second + " with no junction", at});
        }
    }
}

std::vector<Box> RiverRuns(const LevelData& data) {
    std::vector<Box> runs;
    // Starting at 1 leaves the list empty for a river of no points or a single one.
    for (size_t i = 1; i < data.riverPoints.size(); ++i)
        runs.push_back(Span(Vec2(data.riverPoints[i - 1]), Vec2(data.riverPoints[i])));
    return runs;
}

void RiverPoints(const LevelData& data, std::vector<LayoutProblem>& out) {
    const auto& p = data.riverPoints;
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        const Vec2 in = Vec2(p[i]) - Vec2(p[i - 1]), next = Vec2(p[i + 1]) - Vec2(p[i]);
        // Stretches too short to have a direction are passed over, as are real corners, whose
        // cross product is large. What remains is parallel, and the dot product tells onward from
        // back: (0,0),(4,0),(8,0) gives 16, (0,0),(4,0),(2,0) gives -8.
        if (glm::length(in) < e || glm::length(next) < e || std::abs(in.x * next.y - in.y * next.x) > e)
            continue;
        const Vec2 at(p[i]);
        out.push_back({glm::dot(in, next) > 0.f ? "river point " + PointText(at) + " is in a straight run"
                                                : "the river turns back on itself at " + PointText(at),
                       at});
    }
}
}  // namespace

std::string PointText(Vec2 p) {
    return "(" + NumberText(p.x) + "," + NumberText(p.y) + ")";
}

std::vector<LayoutProblem> CheckLayout(const LevelData& data) {
    std::vector<LayoutProblem> out;
    const auto nodes = int32_t(data.nodes.size());
    std::vector<RoadSpan> roads;
    for (int i = 0; i < int(data.edges.size()); ++i) {
        const EdgeData& edge = data.edges[size_t(i)];
        // Edges naming a node outside the list are dropped here, which lets CrossingRoads index
        // data.nodes without checking again.
        if (edge.begin < 0 || edge.begin >= nodes || edge.end < 0 || edge.end >= nodes) continue;
        const Vec2 a = data.nodes[size_t(edge.begin)].position, b = data.nodes[size_t(edge.end)].position;
        roads.push_back({i, a, b, Span(a, b), edge.height});
    }
    CrossingRoads(data, roads, out);

    const std::vector<Box> runs = RiverRuns(data);
    for (const RoadSpan& r : roads) {
        const float length = glm::distance(r.a, r.b);
        if (!Flat(r.height) && length < kMinBridgeLength) {
            out.push_back({RoadText(r) + " is too short for a " + (r.height > 0.f ? "bridge" : "tunnel") +
                               " (" + NumberText(length) + " long, " + NumberText(kMinBridgeLength) +
                               " needed)",
                           (r.a + r.b) * 0.5f});
        }
        if (!Flat(r.height)) continue;  // a bridge crosses the river, a tunnel runs under it
        // Each river stretch is tested separately, so a road through a river corner is reported
        // once for each of the two stretches.
        for (const Box& run : runs) {
            const Box meet = Meet(r.span, run);
            if (meet.Empty()) continue;
            out.push_back(
                {RoadText(r) + " crosses the river at " + PointText(meet.Middle()) + " with no bridge",
                 meet.Middle()});
        }
    }

    for (const DecorationData& d : data.decorations) {
        const bool tree = d.type <= DecorationData::Tree;
        const std::string what = (tree ? "tree at " : "building at ") + PointText(d.position);
        const float reach = tree ? kTreeReach : kBuildingReach;
        // The first road in level order within reach is named, bridges and tunnels included. Reach
        // is 0.45 for a tree and 0.6 for a building, so at 0.5 from the middle line only a
        // building is reported.
        const auto road = std::find_if(roads.begin(), roads.end(), [&](const RoadSpan& r) {
            return DistanceToRun(d.position, r.span) < reach;
        });
        if (road != roads.end()) {
            out.push_back({what + " stands on " + RoadText(*road), d.position});
        } else if (std::any_of(runs.begin(), runs.end(), [&](const Box& run) {
                       // Reached only when no road was hit, so a decoration yields at most one
                       // problem. The small margin lets one placed exactly River::W from the
                       // middle line pass despite rounding.
                       return DistanceToRun(d.position, run) < River::W - 1e-3f;
                   })) {
            out.push_back({what + " stands in the river", d.position});
        }
    }
    RiverPoints(data, out);
    return out;
}

}  // namespace Orvo
