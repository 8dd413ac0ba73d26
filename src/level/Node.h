// A road node. One choice per road touching it, in the order the roads were made. A node with
// other than two roads is a stopping node: paths begin and end there and the character stops.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "level/Choice.h"

namespace Orvo {

class Path;
class RoadBuilder;

class Node {
public:
    engine::Vec2 pos{0.f};  // level coordinates
    std::vector<Choice> choices;
    engine::Weak<engine::SceneObject> obj;  // the node's visual object
    engine::Weak<engine::SceneObject> dot;  // the intersection marker, on nodes with 3 or 4 roads

    bool IsStop() const { return choices.size() != 2; }

    void AddChoice(Node& target, Edge& edge);
    // Removes the first choice along `edge`, if any.
    void RemoveEdge(const Edge& edge);
    // Creates, into `paths`, the path of every road of this stopping node that has none yet.
    // `map` (may be null) is handed each new path to build its object and eggs.
    void InitPaths(std::vector<std::unique_ptr<Path>>& paths, RoadBuilder* map);
};

}  // namespace Orvo
