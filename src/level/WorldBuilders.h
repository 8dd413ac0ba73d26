// The seams through which Level::Init asks for the visible world. Each builder may be absent, so
// the graph and paths build headless (tools, tests) and the visual builders plug in later.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace Orvo {

class Edge;
struct FieldData;
class Node;
class Path;

// Road pieces, path objects and eggs (the map).
class RoadBuilder {
public:
    virtual ~RoadBuilder() = default;
    virtual void BuildNodes(const std::vector<Node*>& nodes) = 0;
    virtual void BuildEdges(const std::vector<Edge*>& edges) = 0;
    // Called by each path as it is finished, before any node or edge piece exists.
    virtual void MakePath(Path& path) = 0;
};

class RiverBuilder {
public:
    virtual ~RiverBuilder() = default;
    // Replaces the river; fewer than 2 points mean none.
    virtual void Make(const std::vector<engine::Vec2i>& points) = 0;
};

class FieldBuilder {
public:
    virtual ~FieldBuilder() = default;
    virtual void MakeField(const FieldData& field) = 0;
};

// Trees and buildings (the theme).
class DecorationBuilder {
public:
    virtual ~DecorationBuilder() = default;
    virtual void CreateTree(engine::Vec2 p) = 0;
    virtual void CreateBuilding(engine::Vec2 p) = 0;
};

// The camera learns the extent of the level's nodes.
class CameraBounds {
public:
    virtual ~CameraBounds() = default;
    virtual void SetRage(float minX, float minY, float maxX, float maxY) = 0;
};

// The ground takes the theme's background colour.
class GroundPainter {
public:
    virtual ~GroundPainter() = default;
    virtual void PaintGround() = 0;
};

struct WorldBuilders {
    RoadBuilder* map = nullptr;
    RiverBuilder* river = nullptr;
    FieldBuilder* fields = nullptr;
    DecorationBuilder* decorations = nullptr;
    CameraBounds* camera = nullptr;
    GroundPainter* ground = nullptr;
};

}  // namespace Orvo
