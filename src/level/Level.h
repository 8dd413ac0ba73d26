// The road graph of the running level, built once from its stored data by Init, which also asks
// the world builders for everything visible. Without builders it builds graph and paths only.
//
//   Level& level = object.AddComponent<Level>();
//   level.builders = {.map = &map, .camera = &camera};
//   level.Init(data);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "level/Edge.h"
#include "level/LevelData.h"
#include "level/Node.h"
#include "level/Path.h"
#include "level/WorldBuilders.h"

namespace Orvo {

class Level : public engine::Component {
public:
    WorldBuilders builders;  // set before Init

    // Builds graph, paths, eggs and world; once per level on a fresh level object.
    void Init(const LevelData& data);

    const std::vector<Node*>& Nodes() const { return nodes_; }
    const std::vector<Edge*>& Edges() const { return edges_; }
    // In the order they were made.
    const std::vector<std::unique_ptr<Path>>& Paths() const { return paths_; }
    Node* StartNode() const { return startNode_; }
    const Choice* StartChoice() const { return startChoice_; }
    // Eggs still to collect; the level is won at 0 or less.
    int32_t EggCount() const { return eggCount_; }
    void SetEggCount(int32_t count) { eggCount_ = count; }
    // Why the level as built cannot be played ("no eggs to collect", "no start: ..."), or "".
    std::string Problem() const;

private:
    std::vector<std::unique_ptr<Node>> ownedNodes_;
    std::vector<std::unique_ptr<Edge>> ownedEdges_;
    std::vector<std::unique_ptr<Path>> paths_;
    std::vector<Node*> nodes_;
    std::vector<Edge*> edges_;
    Node* startNode_ = nullptr;
    const Choice* startChoice_ = nullptr;
    int32_t eggCount_ = 0;
};

}  // namespace Orvo
