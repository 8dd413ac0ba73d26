// Merges the static mesh renderers below an object into one mesh per set of materials, so a level
// of hundreds of pieces costs one draw call per material. The merged renderer is a new child of
// the root ("Static Batch"); the originals stay in place, disabled.
//
//   for (auto* r : map.GetComponentsInChildren<MeshRenderer>()) r->isStatic = true;
//   StaticBatching::Combine(map);
#pragma once

#include <cstddef>

namespace engine {

class SceneObject;

class StaticBatching {
public:
    // Combines the enabled, active, static renderers below `root`; returns how many it merged.
    static size_t Combine(SceneObject& root);
};

}  // namespace engine
