/*
 * Stores the addresses of edge and target and normalizes target.pos - node.pos, so the two
 * positions must differ.
 */
#include "level/Choice.h"

#include "level/Node.h"

namespace Orvo {

Choice::Choice(const Node& node, Node& target, Edge& edge)
    : edge(&edge), direction(glm::normalize(target.pos - node.pos)), target(&target) {}

}  // namespace Orvo
