// The line the character walks from one stopping node along a chain of roads to the next: dense
// points (level x, height, level y) that start and end 0.4 from the nodes, round every turn and
// ramp over bridges and tunnels, plus one slot per egg of the chain in order along it.
//
//   Node* far = path.Fill(node, choice, [&](engine::Vec3 p) { trail.push_back(p); });
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Orvo {

class Choice;
class Node;
class RoadBuilder;

class Path {
public:
    static constexpr float e = 0.1f;  // direction tolerance
    static constexpr int N = 5;       // ramp samples at each end of a bridge or tunnel

    // Walks the chain that leaves `node` by `choice`, marks its further edges with this path and
    // hands it to `map` (may be null) for its object and eggs.
    Path(Node& node, const Choice& choice, RoadBuilder* map);
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    Node* a;
    Node* b;
    engine::Vec2 av;  // direction leaving a
    engine::Vec2 bv;  // direction leaving b when walked backwards
    std::vector<engine::Vec3> points;
    std::vector<engine::Weak<engine::SceneObject>> eggs;  // empty slots until the map fills them
    engine::Weak<engine::SceneObject> obj;                // holds the eggs
    float length = 0.f;

    // True when a walk starting at `node` by `choice` runs this path from b to a.
    bool IsB(const Node* node, const Choice& choice) const;

    // Feeds the points to `add` in walking order; returns the node at the far end.
    template <typename Add>
    Node* Fill(const Node* start, const Choice& choice, Add&& add) const {
        if (IsB(start, choice)) {
            for (auto it = points.rbegin(); it != points.rend(); ++it) add(*it);
            return a;
        }
        for (const engine::Vec3& p : points) add(p);
        return b;
    }

private:
    void Add(engine::Vec2 p, float h) { points.emplace_back(p.x, h, p.y); }
};

}  // namespace Orvo
