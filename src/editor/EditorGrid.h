// What the editor draws to help aim: a faint grid of the level's unit steps under the level, and
// a square marker on the point where the next click lands, snapped as the active mode (or the
// move tool) snaps; hidden over the controls and where a click would make nothing.
//
//   grid.Place(editor.ClickTarget());   // every frame
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Orvo {

class EditorGrid : public engine::Component {
public:
    static constexpr int kHalfSize = 60;  // grid lines from -60 to 60 on both axes

    engine::Weak<engine::SceneObject> marker;

    // Shows the marker at `target`, or hides it.
    void Place(std::optional<engine::Vec2> target);

    void Awake() override;
};

}  // namespace Orvo
