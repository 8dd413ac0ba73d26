#include "level/Node.h"

#include <algorithm>

#include "level/Edge.h"
#include "level/Path.h"

namespace Orvo {

void Node::AddChoice(Node& target, Edge& edge) {
    choices.emplace_back(*this, target, edge);
}

void Node::RemoveEdge(const Edge& edge) {
    auto it = std::find_if(choices.begin(), choices.end(), [&](const Choice& c) { return c.edge == &edge; });
    if (it != choices.end()) choices.erase(it);
}

void Node::InitPaths(std::vector<std::unique_ptr<Path>>& paths, RoadBuilder* map) {
    // 1. A node passed through starts nothing.
    if (!IsStop()) return;
    // 2. The path constructor marks the rest of its chain; the first edge is marked here.
    for (const Choice& choice : choices) {
        if (choice.edge->path) continue;
        paths.push_back(std::make_unique<Path>(*this, choice, map));
        choice.edge->path = paths.back().get();
    }
}

}  // namespace Orvo
