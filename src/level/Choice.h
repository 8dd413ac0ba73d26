// One road leaving a node: the edge, the unit direction along it and the node at its other end.
#pragma once

#include "engine/Math.h"

namespace Orvo {

class Edge;
class Node;

class Choice {
public:
    Choice(const Node& node, Node& target, Edge& edge);

    Edge* edge;
    engine::Vec2 direction;  // unit vector from the owning node towards target
    Node* target;
};

}  // namespace Orvo
