// The points of a level a designer can grab: every node, road (at its middle), river point,
// field corner and decoration, at its level point. The move tool picks among them, and the
// editor's state dump lists them in window pixels for scripts and bug reports.
//
//   for (const EditorHandle& h : EditorHandles(data)) ...   // h.kind, h.index, h.at
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "level/LevelData.h"

namespace engine {
class Camera;
}

namespace Orvo {

struct EditorHandle {
    enum class Kind { Node, Road, River, Corner, Decoration };
    Kind kind = Kind::Node;
    int index = 0;  // in its list; a corner counts through the fields in order
    int field = 0;  // a corner's field, and its place among that field's corners in `corner`
    int corner = 0;
    engine::Vec2 at{0.f};  // level point
};

// "node", "road", "river", "corner", "decoration".
const char* KindName(EditorHandle::Kind kind);
std::vector<EditorHandle> EditorHandles(const LevelData& data);
// [{"kind", "index", "at": [x, y]}], "at" in window pixels from the top left.
nlohmann::json DumpHandles(const std::vector<EditorHandle>& handles, const engine::Camera& camera,
                           float screenHeight);

}  // namespace Orvo
