// A road between two nodes: flat, a bridge (height > 0) or a tunnel (height < 0), with its eggs.
// Making an edge appends its choice to `begin` and then to `end`.
#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace Orvo {

class Node;
class Path;

class Edge {
public:
    static constexpr float VARIANCE = 3.f;
    static constexpr float V2 = 2.f * VARIANCE;

    Edge(Node& begin, Node& end, float height, int32_t eggCount);
    Edge(const Edge&) = delete;
    Edge& operator=(const Edge&) = delete;

    float height;
    Node* a;
    Node* b;
    int32_t eggCount;
    Path* path = nullptr;                   // the path of this edge's chain, shared with the chain
    engine::Weak<engine::SceneObject> obj;  // the edge's visual object

    float Length() const { return length_; }
    bool IsFlat() const { return IsFlat(height); }
    static bool IsFlat(float height);

    // Road height at distance x from `a`: a bell-shaped ramp up to height / 2 over the middle.
    float GetHeight(float x) const { return GetHeight(height, length_, x); }
    static float GetHeight(float height, float length, float x);
    // The bell over t in 0 ... 1, peaking at height / 2 at t = 0.5.
    static float GetHeight(float t, float height);
    static float GetHeight(engine::Vec2 begin, float height, float length, engine::Vec2 position);

private:
    float length_;
};

}  // namespace Orvo
