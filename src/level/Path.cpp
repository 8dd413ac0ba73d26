#include "level/Path.h"

#include "level/Edge.h"
#include "level/LTurn.h"
#include "level/Node.h"
#include "level/WorldBuilders.h"

namespace Orvo {

Path::Path(Node& node, const Choice& choice, RoadBuilder* map) {
    // 1. Leave the start node along the choice.
    Node* n = &node;
    const Choice* c = &choice;
    engine::Vec2 dir = glm::normalize(c->target->pos - n->pos);
    int eggTotal = c->edge->eggCount;
    a = &node;
    av = c->direction;
    // 2. The first point stands 0.4 past the node.
    Add(n->pos + dir * 0.4f, 0.f);
    // 3. One edge of the chain per round.
    for (;;) {
        Edge& edge = *c->edge;
        // 3.1 Bridges and tunnels are sampled; a flat road is not.
        const bool flat = edge.IsFlat();
        // 3.2 A bridge or tunnel rises over N samples and falls over N more; a flat road adds nothing.
        if (!flat) {
            const float L = edge.Length();
            for (int i = 1; i <= N; ++i) {
                const float x = 0.4f + 0.32f * float(i);
                Add(n->pos + dir * x, edge.GetHeight(x));
            }
            for (int k = N; k >= 1; --k) {
                const float x = (L - 0.4f) - 0.32f * float(k);
                Add(n->pos + dir * x, edge.GetHeight(x));
            }
        }
        // 3.3 Arrive at the edge's far node.
        n = c->target;
        // 3.4 A stopping node ends the path.
        if (n->IsStop()) {
            b = n;
            bv = -c->direction;
            Add(n->pos - dir * 0.4f, 0.f);
            eggs.assign(eggTotal > 0 ? size_t(eggTotal) : 0, {});
            length = 0.f;
            for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i], points[i - 1]);
            if (map) map->MakePath(*this);
            return;
        }
        // 3.5 Back on the ground before a node passed through.
        if (!flat) Add(n->pos - dir * 0.4f, 0.f);
        // 3.6 Go on by the node's other road.
        const Choice& next = n->choices[0].edge == &edge ? n->choices[1] : n->choices[0];
        next.edge->path = this;
        eggTotal += next.edge->eggCount;
        const engine::Vec2 d2 = glm::normalize(next.target->pos - n->pos);
        // 3.7 Straight on keeps the direction; a turn is rounded with an arc at ground height.
        if (glm::distance(d2, dir) > e) {
            LTurn::MakePoints(dir, d2, n->pos, 0.4f, 7, [this](engine::Vec2 p) { Add(p, 0.f); });
            dir = d2;
        }
        c = &next;
    }
}

bool Path::IsB(const Node* node, const Choice& choice) const {
    if (a == b) return glm::distance(choice.direction, bv) < e;
    return node == b;
}

}  // namespace Orvo
