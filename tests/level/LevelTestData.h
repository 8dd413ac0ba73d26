// Small levels written inline: node positions and edges (begin, end, height, eggCount).
#pragma once

#include <vector>

#include "level/LevelData.h"

namespace Orvo::test {

inline LevelData MakeData(std::vector<engine::Vec2> nodes, std::vector<EdgeData> edges, int startNode = -1,
                          int startEdge = -1) {
    LevelData data;
    for (engine::Vec2 p : nodes) data.nodes.push_back({p});
    data.edges = std::move(edges);
    data.startNode = startNode;
    data.startEdge = startEdge;
    return data;
}

}  // namespace Orvo::test
