#include "level/MapLayout.h"

#include <cmath>

#include "level/Edge.h"
#include "level/Node.h"
#include "level/Path.h"

namespace Orvo {

std::optional<RoadPiece> MapLayout::NodePiece(const Node& node) {
    const auto& c = node.choices;
    switch (c.size()) {
        case 0:
        case 1:
            return RoadPiece{RoadPieceKind::End};
        case 2: {
            const engine::Vec2 s = c[0].direction + c[1].direction;
            if (glm::length(s) > 1.f) {
                // The corner piece joins +x and -y at yaw 0; s points into the corner's bend.
                RoadPiece piece{RoadPieceKind::Corner};
                if (s.x < -e && s.y < -e) {
                    piece.yaw = 90.f;
                } else if (s.x < -e && s.y > e) {
                    piece.yaw = 180.f;
                } else if (s.x > e && s.y > e) {
                    piece.yaw = -90.f;
                }
                return piece;
            }
            RoadPiece piece{RoadPieceKind::Straight, {}, {}, engine::Vec3(0.8f, 1.f, 1.f)};
            if (std::abs(c[0].direction.x - c[1].direction.x) < e) piece.yaw = 90.f;
            return piece;
        }
        case 3: {
            // s points along the stem, which is -y at yaw 0.
            const engine::Vec2 s = c[0].direction + c[1].direction + c[2].direction;
            RoadPiece piece{RoadPieceKind::T};
            if (s.x < -e) {
                piece.yaw = 90.f;
            } else if (s.y > e) {
                piece.yaw = 180.f;
            } else if (s.x > e) {
                piece.yaw = -90.f;
            }
            return piece;
        }
        case 4:
            return RoadPiece{RoadPieceKind::Crossing};
        default:
            return std::nullopt;
    }
}

bool MapLayout::HasDot(const Node& node) {
    return node.choices.size() == 3 || node.choices.size() == 4;
}

EdgeLayout MapLayout::EdgePieces(const Edge& edge) {
    // 1. The edge's object sits between its nodes, turned along y when the edge runs that way.
    const engine::Vec2 mid = (edge.a->pos + edge.b->pos) * 0.5f;
    EdgeLayout layout{{mid.x, 0.f, mid.y}, std::abs(edge.a->pos.y - edge.b->pos.y) > e ? 90.f : 0.f, {}};
    // 2. The node pieces take 0.4 at each end.
    const float m = glm::distance(edge.a->pos, edge.b->pos) - 0.8f;
    // 3. A flat road is one straight piece.
    if (edge.IsFlat()) {
        layout.pieces.push_back({RoadPieceKind::Straight, {}, {}, engine::Vec3(m, 1.f, 1.f)});
        return layout;
    }
    // 4. Two ramps facing each other, and the raised or lowered middle between them.
    const RoadPieceKind ramp = edge.height > 0.f ? RoadPieceKind::BridgeRamp : RoadPieceKind::TunnelRamp;
    layout.pieces.push_back({ramp, engine::Vec3(-m / 2.f, 0.f, 0.f)});
    layout.pieces.push_back({ramp, engine::Vec3(m / 2.f, 0.f, 0.f), 180.f});
    layout.pieces.push_back({RoadPieceKind::Straight,
                             engine::Vec3(0.f, edge.height * 0.5f, 0.f),
                             {},
                             engine::Vec3(m - 4.f + 0.8f, 1.f, 1.f)});
    return layout;
}

std::vector<engine::Vec3> MapLayout::EggPositions(const Path& path) {
    std::vector<engine::Vec3> out;
    const auto& points = path.points;
    if (path.eggs.empty() || points.empty()) return out;
    const float spacing = path.length / float(path.eggs.size() + 1);
    // The cursor and the next point carry over from one egg to the next.
    engine::Vec3 cursor = points[0];
    size_t j = 1;
    for (size_t k = 0; k < path.eggs.size(); ++k) {
        float remaining = spacing;
        while (j < points.size()) {
            const engine::Vec3 seg = points[j] - cursor;
            const float dist = glm::length(seg);
            if (remaining <= dist) {
                if (dist > 0.f)
                    cursor += seg * (remaining / dist);  // a path of no length keeps its eggs at the start
                break;
            }
            cursor = points[j];
            remaining -= dist;
            ++j;
        }
        out.push_back(cursor);
    }
    return out;
}

}  // namespace Orvo
