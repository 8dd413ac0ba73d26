// The editor's own markers, as templates: the start arrow (pointing along +x, its first child
// coloured), the segment line of the river and field previews (1 long along x, centred), and the
// flat tree and building markers (lying in their own x-y plane, turned into the level plane).
#pragma once

#include "engine/World.h"

namespace Orvo {

struct EditorTemplates {
    static constexpr const char* Arrow = "EditorArrow";
    static constexpr const char* Line = "EditorLine";
    static constexpr const char* TreeMarker = "EditorTree";
    static constexpr const char* BuildingMarker = "EditorBuilding";

    static void Register(engine::World& world);
};

}  // namespace Orvo
