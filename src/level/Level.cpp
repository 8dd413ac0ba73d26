#include "level/Level.h"

#include <algorithm>

namespace Orvo {

std::string Level::Problem() const {
    if (eggCount_ <= 0) return "no eggs to collect";
    if (!startNode_) return "no start: no node has 3 or more roads";
    return "";
}

void Level::Init(const LevelData& data) {
    // 1. Nodes, in the order of the data.
    for (const NodeData& n : data.nodes) {
        ownedNodes_.push_back(std::make_unique<Node>());
        ownedNodes_.back()->pos = n.position;
        nodes_.push_back(ownedNodes_.back().get());
    }

    // 2. Edges and eggs; each edge appends its choices, so choices follow the edge order.
    for (const EdgeData& e : data.edges) {
        ownedEdges_.push_back(
            std::make_unique<Edge>(*nodes_.at(e.begin), *nodes_.at(e.end), e.height, e.eggCount));
        edges_.push_back(ownedEdges_.back().get());
        eggCount_ += e.eggCount;
    }

    // 3. Paths, which also make their objects and eggs.
    for (Node* node : nodes_) node->InitPaths(paths_, builders.map);

    // 4. Start: the stored node and edge if they make a junction start, else the first junction.
    Node* N =
        data.startNode >= 0 && data.startNode < int32_t(nodes_.size()) ? nodes_[data.startNode] : nullptr;
    Edge* E =
        data.startEdge >= 0 && data.startEdge < int32_t(edges_.size()) ? edges_[data.startEdge] : nullptr;
    startChoice_ = nullptr;
    if (N && N->choices.size() >= 3) {
        for (const Choice& c : N->choices) {
            if (c.edge == E) {
                startNode_ = N;
                startChoice_ = &c;
                break;
            }
        }
    }
    if (!startNode_ || !startChoice_) {
        startNode_ = nullptr;
        auto junction =
            std::find_if(nodes_.begin(), nodes_.end(), [](Node* n) { return n->choices.size() >= 3; });
        if (junction != nodes_.end()) {
            startNode_ = *junction;
            startChoice_ = &startNode_->choices.front();
        }
    }

    // 5. Road pieces; path objects and eggs exist already.
    if (builders.map) {
        builders.map->BuildNodes(nodes_);
        builders.map->BuildEdges(edges_);
    }

    // 6. River.
    if (builders.river) builders.river->Make(data.riverPoints);

    // 7. Camera bounds over the node positions.
    if (builders.camera && !nodes_.empty()) {
        engine::Vec2 lo = nodes_[0]->pos, hi = nodes_[0]->pos;
        for (const Node* n : nodes_) {
            lo = glm::min(lo, n->pos);
            hi = glm::max(hi, n->pos);
        }
        builders.camera->SetRage(lo.x, lo.y, hi.x, hi.y);
    }

    // 8. Fields.
    if (builders.fields) {
        for (const FieldData& f : data.fields) builders.fields->MakeField(f);
    }

    // 9. Decorations: only tree or building matters here.
    if (builders.decorations) {
        for (const DecorationData& d : data.decorations) {
            if (d.IsTree()) {
                builders.decorations->CreateTree(d.position);
            } else {
                builders.decorations->CreateBuilding(d.position);
            }
        }
    }

    // 10. Ground colour.
    if (builders.ground) builders.ground->PaintGround();
}

}  // namespace Orvo
