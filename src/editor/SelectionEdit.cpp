/*
 * Builds each edit as a new level and returns it, so the caller's data stays as it was and a
 * refused edit, returned as nullopt, needs no undo. Moving, deleting and copying first split the
 * selection by kind through Indices, then treat nodes with their roads, river points, field
 * corners and decorations in turn. Roads name their nodes by index, so deleting, copying and
 * pasting carry a table, nodeAt, from old node index to new and rewrite both ends of each road
 * with it. Field corners have one running index over all fields, which Corners turns back into a
 * field and a place in it.
 */
#include "editor/SelectionEdit.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Orvo {

namespace {
using engine::Vec2;
using Kind = EditorHandle::Kind;

// Tolerance for positions: closer than this, two coordinates count as equal and two nodes as one.
constexpr float e = 0.1f;
constexpr float kMinRoad = 0.5f;
constexpr float kMinBridge = 3.5f;
constexpr float kMinRiverRun = 1.5f;

// Also true for two points that coincide, so callers that need a real side or run test the
// distance as well.
bool Aligned(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < e || std::abs(a.y - b.y) < e;
}

// The set drops duplicates, so a handle listed twice is moved once, and it iterates in rising
// order. Indices are not checked against the level here; callers do that.
std::set<int> Indices(const Selection& selection, Kind kind) {
    std::set<int> out;
    for (const HandleRef& h : selection) {
        if (h.kind == kind) out.insert(h.index);
    }
    return out;
}

// Field and place in it of each corner, counted through the fields.
std::vector<std::pair<int, int>> Corners(const LevelData& data) {
    std::vector<std::pair<int, int>> out;
    for (int f = 0; f < int(data.fields.size()); ++f) {
        for (int k = 0; k < int(data.fields[size_t(f)].points.size()); ++k) out.emplace_back(f, k);
    }
    return out;
}

// Indexes the nodes unchecked, so ValidEdge must have passed for this edge first.
bool RoadFits(const LevelData& data, const EdgeData& edge) {
    const Vec2 a = data.nodes[size_t(edge.begin)].position, b = data.nodes[size_t(edge.end)].position;
    const float length = glm::distance(a, b);
    return Aligned(a, b) && length >= kMinRoad && (std::abs(edge.height) < e || length >= kMinBridge);
}

bool ValidEdge(const LevelData& data, const EdgeData& edge) {
    const auto n = int32_t(data.nodes.size());
    return edge.begin >= 0 && edge.begin < n && edge.end >= 0 && edge.end < n;
}
}  // namespace

// The two corners may come in any order, and handles exactly on the border count as inside.
Selection HandlesIn(const LevelData& data, Vec2 a, Vec2 b) {
    const Vec2 low = glm::min(a, b), high = glm::max(a, b);
    Selection out;
    for (const EditorHandle& h : EditorHandles(data)) {
        if (h.kind == Kind::Road) continue;  // a road goes with its nodes
        if (h.at.x >= low.x && h.at.x <= high.x && h.at.y >= low.y && h.at.y <= high.y)
            out.push_back({h.kind, h.index});
    }
    return out;
}

// The result follows the order of EditorHandles, not that of the selection, and references to
// handles the level lacks drop out.
std::vector<EditorHandle> Resolve(const LevelData& data, const Selection& selection) {
    std::vector<EditorHandle> out;
    for (const EditorHandle& h : EditorHandles(data)) {
        if (std::find(selection.begin(), selection.end(), HandleRef{h.kind, h.index}) != selection.end())
            out.push_back(h);
    }
    return out;
}

std::optional<LevelData> MoveSelection(const LevelData& data, const Selection& selection, Vec2 delta) {
    LevelData out = data;
    const std::set<int> nodes = Indices(selection, Kind::Node);
    for (int i : nodes) {
        if (i >= 0 && i < int(out.nodes.size())) out.nodes[size_t(i)].position += delta;
    }
    // Runs after every selected node has moved, so a node may take the place another one has just
    // left. Each moved node is compared with all others, moved or not.
    for (int i : nodes) {
        if (i < 0 || i >= int(out.nodes.size())) continue;
        for (int j = 0; j < int(out.nodes.size()); ++j) {
            if (j != i && glm::distance(out.nodes[size_t(i)].position, out.nodes[size_t(j)].position) < e)
                return std::nullopt;
        }
    }
    // Only roads with a moved end are judged, so a road elsewhere that breaks the rules does not
    // block the move. A road with both ends selected keeps its shape.
    for (const EdgeData& edge : out.edges) {
        if (!ValidEdge(out, edge) || (!nodes.count(edge.begin) && !nodes.count(edge.end))) continue;
        if (!RoadFits(out, edge)) return std::nullopt;
    }

    const std::set<int> river = Indices(selection, Kind::River);
    // River points lie on whole numbers, so they move by the rounded delta: with a delta of 1.4
    // nodes move 1.4 but river points move 1.
    const engine::Vec2i step(int(std::lround(delta.x)), int(std::lround(delta.y)));
    auto& points = out.riverPoints;
    for (int i : river) {
        if (i >= 0 && i < int(points.size())) points[size_t(i)] += step;
    }
    // Checks the runs that touch a moved point. Between whole-number points the 1.5 minimum means
    // at least 2: a run from (0,0) to (1,0) is refused.
    for (int i = 1; i < int(points.size()); ++i) {
        if (!river.count(i) && !river.count(i - 1)) continue;
        const Vec2 a(points[size_t(i - 1)]), b(points[size_t(i)]);
        if (!Aligned(a, b) || glm::distance(a, b) < kMinRiverRun) return std::nullopt;
    }

    const std::set<int> corners = Indices(selection, Kind::Corner);
    const auto places = Corners(out);
    std::set<int> fieldsMoved;
    for (int c : corners) {
        if (c < 0 || c >= int(places.size())) continue;
        auto [f, k] = places[size_t(c)];
        auto& field = out.fields[size_t(f)].points;
        const int n = int(field.size());
        // The old place comes from the untouched level, because the neighbours are matched against
        // where the corner stood. In the square (0,0), (4,0), (4,4), (0,4), moving the first
        // corner by (1,1) takes (4,0) to (4,1) and (0,4) to (1,4), so all sides stay straight.
        const Vec2 was = data.fields[size_t(f)].points[size_t(k)];
        const Vec2 to = was + delta;
        field[size_t(k)] = to;
        fieldsMoved.insert(f);
        // A neighbour left behind keeps its side on the axis the side ran along.
        const int first = c - k;
        // The modulo joins the last corner to the first. Adding first turns a place in this field
        // back into a running index: after one field of four corners, corner 5 has k = 1 and first
        // = 4. Selected neighbours are skipped, as they move by delta themselves.
        for (int nk : {(k + n - 1) % n, (k + 1) % n}) {
            if (corners.count(first + nk)) continue;
            Vec2& neighbour = field[size_t(nk)];
            if (std::abs(neighbour.y - was.y) < e) {
                neighbour.y = to.y;
            } else {
                neighbour.x = to.x;
            }
        }
    }
    // Judged once all corners are in place, including the side that closes the field. A side
    // shrunk to nothing is refused too, which Aligned alone would let through.
    for (int f : fieldsMoved) {
        const auto& field = out.fields[size_t(f)].points;
        for (size_t k = 0; k < field.size(); ++k) {
            const Vec2 a = field[k], b = field[(k + 1) % field.size()];
            if (glm::distance(a, b) < e || !Aligned(a, b)) return std::nullopt;
        }
    }

    for (int i : Indices(selection, Kind::Decoration)) {
        if (i >= 0 && i < int(out.decorations.size())) out.decorations[size_t(i)].position += delta;
    }
    return out;
}

LevelData DeleteSelection(const LevelData& data, const Selection& selection) {
    LevelData out;
    out.theme = data.theme;
    const std::set<int> nodes = Indices(selection, Kind::Node);
    // Deleting node 1 of three gives {0, -1, 1}, so a road from 0 to 2 becomes one from 0 to 1.
    std::vector<int32_t> nodeAt(data.nodes.size(), -1);
    for (int i = 0; i < int(data.nodes.size()); ++i) {
        if (nodes.count(i)) continue;
        nodeAt[size_t(i)] = int32_t(out.nodes.size());
        out.nodes.push_back(data.nodes[size_t(i)]);
    }
    for (int i = 0; i < int(data.edges.size()); ++i) {
        EdgeData edge = data.edges[size_t(i)];
        if (!ValidEdge(data, edge) || nodeAt[size_t(edge.begin)] < 0 || nodeAt[size_t(edge.end)] < 0)
            continue;
        // Must come before the push_back: the size of the list is then the index this road is
        // about to get.
        if (i == data.startEdge) out.startEdge = int32_t(out.edges.size());
        edge.begin = nodeAt[size_t(edge.begin)];
        edge.end = nodeAt[size_t(edge.end)];
        out.edges.push_back(edge);
    }
    if (data.startNode >= 0 && data.startNode < int32_t(nodeAt.size()))
        out.startNode = nodeAt[size_t(data.startNode)];
    // A start road means nothing without its start node, so it goes as well.
    if (out.startNode < 0) out.startEdge = -1;

    // River points go from the ends in, and inside where the runs beside stay on the axes.
    const std::set<int> river = Indices(selection, Kind::River);
    // Each point keeps its original index, since erasing shifts positions while the selection
    // still uses the old ones.
    std::vector<std::pair<int, engine::Vec2i>> points;
    for (int i = 0; i < int(data.riverPoints.size()); ++i)
        points.emplace_back(i, data.riverPoints[size_t(i)]);
    // One point goes per pass, then the scan restarts, because each removal can free another. With
    // (0,0), (4,0), (4,4) and the last two selected, the bend at (4,0) is held at first; once
    // (4,4) goes it is an end and goes too.
    for (bool removed = true; removed;) {
        removed = false;
        for (size_t k = 0; k < points.size(); ++k) {
            if (!river.count(points[k].first)) continue;
            const bool end = k == 0 || k + 1 == points.size();
            if (!end && !Aligned(Vec2(points[k - 1].second), Vec2(points[k + 1].second))) continue;
            points.erase(points.begin() + long(k));
            removed = true;
            break;
        }
    }
    for (const auto& [index, p] : points) out.riverPoints.push_back(p);
    // A single point makes no run, so the river goes entirely.
    if (out.riverPoints.size() < 2) out.riverPoints.clear();

    const auto places = Corners(data);
    std::set<int> fieldsCut;
    for (int c : Indices(selection, Kind::Corner)) {
        if (c >= 0 && c < int(places.size())) fieldsCut.insert(places[size_t(c)].first);
    }
    for (int f = 0; f < int(data.fields.size()); ++f) {
        if (!fieldsCut.count(f)) out.fields.push_back(data.fields[size_t(f)]);
    }
    const std::set<int> decorations = Indices(selection, Kind::Decoration);
    for (int i = 0; i < int(data.decorations.size()); ++i) {
        if (!decorations.count(i)) out.decorations.push_back(data.decorations[size_t(i)]);
    }
    return out;
}

LevelData CopySelection(const LevelData& data, const Selection& selection) {
    LevelData piece;
    const std::set<int> nodes = Indices(selection, Kind::Node);
    std::vector<int32_t> nodeAt(data.nodes.size(), -1);
    for (int i : nodes) {
        if (i < 0 || i >= int(data.nodes.size())) continue;
        nodeAt[size_t(i)] = int32_t(piece.nodes.size());
        piece.nodes.push_back(data.nodes[size_t(i)]);
    }
    // Only roads with both ends copied come along, renumbered to the piece's own nodes.
    for (EdgeData edge : data.edges) {
        if (!ValidEdge(data, edge) || nodeAt[size_t(edge.begin)] < 0 || nodeAt[size_t(edge.end)] < 0)
            continue;
        edge.begin = nodeAt[size_t(edge.begin)];
        edge.end = nodeAt[size_t(edge.end)];
        piece.edges.push_back(edge);
    }
    const std::set<int> corners = Indices(selection, Kind::Corner);
    int first = 0;
    for (const FieldData& field : data.fields) {
        const int n = int(field.points.size());
        // Starting from n > 0 keeps out a field without corners, which would otherwise pass as
        // fully selected.
        bool whole = n > 0;
        for (int k = 0; k < n; ++k) whole = whole && corners.count(first + k);
        if (whole) piece.fields.push_back(field);
        first += n;
    }
    for (int i : Indices(selection, Kind::Decoration)) {
        if (i >= 0 && i < int(data.decorations.size()))
            piece.decorations.push_back(data.decorations[size_t(i)]);
    }
    return piece;
}

// The centre of the bounding box, not the average: handles at x = 0, 1 and 8 give 4. Empty pieces
// give nullopt.
std::optional<Vec2> Middle(const LevelData& piece) {
    const std::vector<EditorHandle> handles = EditorHandles(piece);
    if (handles.empty()) return std::nullopt;
    Vec2 low = handles[0].at, high = low;
    for (const EditorHandle& h : handles) {
        low = glm::min(low, h.at);
        high = glm::max(high, h.at);
    }
    return (low + high) * 0.5f;
}

LevelData Paste(const LevelData& data, const LevelData& piece, Vec2 offset, Selection& pasted) {
    LevelData out = data;
    pasted.clear();
    std::vector<int32_t> nodeAt;
    for (const NodeData& node : piece.nodes) {
        const Vec2 p = node.position + offset;
        int32_t at = -1;
        // Searches the growing result, so a pasted node also merges with one pasted just before
        // it.
        for (int32_t i = 0; i < int32_t(out.nodes.size()) && at < 0; ++i) {
            if (glm::distance(out.nodes[size_t(i)].position, p) < e) at = i;
        }
        if (at < 0) {
            at = int32_t(out.nodes.size());
            out.nodes.push_back({p});
        }
        nodeAt.push_back(at);
        // A node merged into an existing one is listed as well, so the whole pasted shape ends up
        // selected.
        pasted.push_back({Kind::Node, at});
    }
    for (EdgeData edge : piece.edges) {
        if (edge.begin < 0 || edge.begin >= int32_t(nodeAt.size()) || edge.end < 0 ||
            edge.end >= int32_t(nodeAt.size()))
            continue;
        edge.begin = nodeAt[size_t(edge.begin)];
        edge.end = nodeAt[size_t(edge.end)];
        // Merging can turn a road into a loop or double one already there, in either direction.
        // Such a road is dropped, and the existing one keeps its eggs and height.
        const bool there =
            edge.begin == edge.end || std::any_of(out.edges.begin(), out.edges.end(), [&](const EdgeData& o) {
                return (o.begin == edge.begin && o.end == edge.end) ||
                       (o.begin == edge.end && o.end == edge.begin);
            });
        if (!there) out.edges.push_back(edge);
    }
    // Pasted fields go behind the existing ones, so their corners are numbered from the current
    // total.
    int corner = 0;
    for (const FieldData& f : out.fields) corner += int(f.points.size());
    for (FieldData field : piece.fields) {
        for (Vec2& p : field.points) {
            p += offset;
            pasted.push_back({Kind::Corner, corner++});
        }
        out.fields.push_back(std::move(field));
    }
    for (DecorationData d : piece.decorations) {
        d.position += offset;
        pasted.push_back({Kind::Decoration, int(out.decorations.size())});
        out.decorations.push_back(d);
    }
    return out;
}

std::optional<LevelData> SplitRoad(const LevelData& data, int edge) {
    if (edge < 0 || edge >= int(data.edges.size()) || !ValidEdge(data, data.edges[size_t(edge)]))
        return std::nullopt;
    const EdgeData road = data.edges[size_t(edge)];
    const Vec2 a = data.nodes[size_t(road.begin)].position, b = data.nodes[size_t(road.end)].position;
    if (!Aligned(a, b)) return std::nullopt;
    Vec2 cut = glm::round((a + b) * 0.5f);
    // Rounding may pull the cut off a road that lies between grid lines: at y = 0.3 it would land
    // on y = 0. The shared coordinate is put back, so both halves stay straight.
    if (std::abs(a.x - b.x) < e) cut.x = a.x;
    if (std::abs(a.y - b.y) < e) cut.y = a.y;
    const float first = glm::distance(a, cut), second = glm::distance(cut, b), length = glm::distance(a, b);
    // Both halves must be long enough for a road, and their lengths add up to the whole only if
    // the cut lies between the ends.
    if (first < kMinRoad || second < kMinRoad || std::abs(first + second - length) > e) return std::nullopt;

    LevelData out = data;
    const auto node = int32_t(out.nodes.size());
    out.nodes.push_back({cut});
    // A road from x = 0 to 4.7 is cut at 2. Of 10 eggs the first half gets 10 * 2 / 4.7, rounded
    // to 4, and the second the remaining 6, so none are lost to rounding.
    const auto eggs = int32_t(std::lround(float(road.eggCount) * first / length));
    auto height = [&](float l) { return l >= kMinBridge ? road.height : 0.f; };
    // The first half reuses the road's index and the second is appended, so the indices of all
    // other roads stay valid.
    out.edges[size_t(edge)] = {road.begin, node, height(first), eggs};
    out.edges.push_back({node, road.end, height(second), road.eggCount - eggs});
    // A start on the half at the far end now starts on that half.
    if (data.startEdge == edge && data.startNode == road.end) out.startEdge = int32_t(out.edges.size() - 1);
    return out;
}

}  // namespace Orvo
