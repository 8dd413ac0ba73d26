/*
 * Flattens a level into one list of grabbable points and turns such a list into JSON with window
 * positions. The handles come out grouped by kind, in the order nodes, roads, river points,
 * corners, decorations, and each carries the index that leads back to its entry in the level.
 */
#include "editor/EditorHandles.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"

namespace Orvo {

const char* KindName(EditorHandle::Kind kind) {
    switch (kind) {
        case EditorHandle::Kind::Node:
            return "node";
        case EditorHandle::Kind::Road:
            return "road";
        case EditorHandle::Kind::River:
            return "river";
        case EditorHandle::Kind::Corner:
            return "corner";
        case EditorHandle::Kind::Decoration:
            return "decoration";
    }
    return "";
}

std::vector<EditorHandle> EditorHandles(const LevelData& data) {
    using Kind = EditorHandle::Kind;
    std::vector<EditorHandle> out;
    const auto nodes = int(data.nodes.size());
    for (int i = 0; i < nodes; ++i) out.push_back({Kind::Node, i, 0, 0, data.nodes[size_t(i)].position});
    for (int i = 0; i < int(data.edges.size()); ++i) {
        const EdgeData& e = data.edges[size_t(i)];
        // A road naming a node that does not exist has no middle and gets no handle. The index
        // stays the edge's own, so the roads after it keep their numbers.
        if (e.begin < 0 || e.begin >= nodes || e.end < 0 || e.end >= nodes) continue;
        const engine::Vec2 middle =
            (data.nodes[size_t(e.begin)].position + data.nodes[size_t(e.end)].position) * 0.5f;
        out.push_back({Kind::Road, i, 0, 0, middle});
    }
    for (int i = 0; i < int(data.riverPoints.size()); ++i)
        out.push_back({Kind::River, i, 0, 0, engine::Vec2(data.riverPoints[size_t(i)])});
    // Runs on across the fields: if the first has 4 corners, the first corner of the second gets
    // index 4, field 1 and corner 0.
    int corner = 0;
    for (int f = 0; f < int(data.fields.size()); ++f) {
        const auto& points = data.fields[size_t(f)].points;
        for (int k = 0; k < int(points.size()); ++k)
            out.push_back({Kind::Corner, corner++, f, k, points[size_t(k)]});
    }
    for (int i = 0; i < int(data.decorations.size()); ++i)
        out.push_back({Kind::Decoration, i, 0, 0, data.decorations[size_t(i)].position});
    return out;
}

nlohmann::json DumpHandles(const std::vector<EditorHandle>& handles, const engine::Camera& camera,
                           float screenHeight) {
    nlohmann::json out = nlohmann::json::array();
    for (const EditorHandle& h : handles) {
        const engine::Vec3 p = camera.WorldToScreenPoint({h.at.x, 0.f, h.at.y});
        // The camera's y counts up from the bottom while the dump counts down from the top: in a
        // window 600 high, 450 becomes 150.
        out.push_back({{"kind", KindName(h.kind)}, {"index", h.index}, {"at", {p.x, screenHeight - p.y}}});
    }
    return out;
}

}  // namespace Orvo
