// Merges the static mesh renderers below an object into one mesh, so a level of hundreds of pieces
// costs a few draw calls: materials that are only a colour go into the vertex colours and share
// one sub-mesh per shader (a "Vertex Colours" material); a textured material, or one with values
// of its own, keeps a sub-mesh of its own. The merged renderer is a new child of the root
// ("Static Batch"); the originals stay in place, disabled. Materials are read when merging: a
// colour changed afterwards no longer shows on the batch. The shadow map gets a batch of its own
// ("Static Shadows"), of the triangles of the pieces that cast shadows which rise above a given
// height: faces lying on the ground (road surfaces, fields) darken only what they cover.
//
//   for (auto* r : map.GetComponentsInChildren<MeshRenderer>()) r->isStatic = true;
//   StaticBatching::Combine(map, 0.02f);
#pragma once

#include <cstddef>
#include <limits>

namespace engine {

class SceneObject;

class StaticBatching {
public:
    // Combines the enabled, active, static renderers below `root`; returns how many it merged.
    // Triangles wholly at or under `shadowsAbove` (a height in the root's space) cast no shadow.
    static size_t Combine(SceneObject& root, float shadowsAbove = -std::numeric_limits<float>::infinity());
};

}  // namespace engine
