// The stored level: node positions, roads between them, fields, river, start and decorations.
// Plain records owned by their container; LevelFile reads and writes their JSON form.
//
//   LevelData data = LevelFile::Load("assets/Levels/lv001.json");
//   level.Init(data);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "level/DecorationData.h"
#include "level/FieldData.h"

namespace Orvo {

struct NodeData {
    engine::Vec2 position{0.f};  // level coordinates
};

struct EdgeData {
    int32_t begin = 0;   // index into LevelData::nodes
    int32_t end = 0;     // index into LevelData::nodes
    float height = 0.f;  // 0 flat, > 0 bridge, < 0 tunnel; |height| < 0.1 counts as flat
    int32_t eggCount = 0;
};

struct LevelData {
    std::vector<NodeData> nodes;
    std::vector<EdgeData> edges;
    std::vector<FieldData> fields;            // empty when absent from the file
    std::vector<engine::Vec2i> riverPoints;   // fewer than 2: no river
    int32_t startNode = -1;                   // -1: none
    int32_t startEdge = -1;                   // -1: none
    std::vector<DecorationData> decorations;  // empty when absent from the file
    int32_t theme = 0;                        // stored only; the catalogue picks the theme
};

}  // namespace Orvo
