// Small levels written inline: node positions and edges (begin, end, height, eggCount).
#pragma once

#include <vector>

#include "level/LevelData.h"

namespace test {

inline Orvo::LevelData MakeData(std::vector<engine::Vec2> nodes, std::vector<Orvo::EdgeData> edges,
                                int startNode = -1, int startEdge = -1) {
    Orvo::LevelData data;
    for (engine::Vec2 p : nodes) data.nodes.push_back({p});
    data.edges = std::move(edges);
    data.startNode = startNode;
    data.startEdge = startEdge;
    return data;
}

}  // namespace test
