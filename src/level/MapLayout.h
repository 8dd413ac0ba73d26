// Where the map's pieces go, as plain data: the piece of a node chosen by its roads, the pieces of
// an edge, and the egg positions along a path. The Map component instantiates what this gives.
//
//   if (auto piece = MapLayout::NodePiece(node)) ... piece->kind, piece->yaw
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"

namespace Orvo {

class Edge;
class Node;
class Path;

enum class RoadPieceKind { End, Straight, Corner, T, Crossing, BridgeRamp, TunnelRamp };

// One clone of a piece template; what is unset keeps the template's own placement.
struct RoadPiece {
    RoadPieceKind kind;
    std::optional<engine::Vec3> position;
    std::optional<float> yaw;  // degrees about the vertical axis
    std::optional<engine::Vec3> scale;
};

// The object that holds an edge's pieces, and the pieces in the order they are made.
struct EdgeLayout {
    engine::Vec3 position;  // midpoint of the two nodes
    float yaw;              // 90 along y, else 0
    std::vector<RoadPiece> pieces;
};

class MapLayout {
public:
    static constexpr float e = 0.1f;  // tolerance of direction and coordinate tests

    // None for a node with more than 4 roads.
    static std::optional<RoadPiece> NodePiece(const Node& node);
    // T-junctions and crossings carry an intersection marker.
    static bool HasDot(const Node& node);
    static EdgeLayout EdgePieces(const Edge& edge);
    // One position per egg slot, evenly spaced by arc length over the whole path.
    static std::vector<engine::Vec3> EggPositions(const Path& path);
};

}  // namespace Orvo
