// The move tool: while it is on, a drag that starts on a handle of the active mode's kind moves
// it instead of drawing: a node (its roads follow, their eggs and heights kept), a river point, a
// field corner (its two neighbours follow along their sides, so the field keeps its right angles)
// or a decoration. The place snaps as the mode snaps; one that would turn a road or a river run
// off the axes, or put a node on another, is passed over. Each drag is one undo step, and Escape
// puts the handle back.
//
//   if (move.On() && move.DoFrame(editor)) return;   // instead of the active mode's DoFrame
#pragma once

#include <optional>

#include "editor/EditorHandles.h"
#include "level/LevelData.h"

namespace Orvo {

class EditMode;
class LevelEditor;

class MoveTool {
public:
    static constexpr float kReach = 0.45f;  // level units from a handle

    bool On() const { return on_; }
    void SetOn(bool on);
    bool Dragging() const { return held_.has_value(); }

    // One frame of input in place of the active mode's; true when it used the mouse.
    bool DoFrame(LevelEditor& editor);
    // Puts a handle being dragged back where it was.
    void Cancel(LevelEditor& editor);
    // The handle a press would take now, or where the one being dragged is.
    std::optional<engine::Vec2> Target(LevelEditor& editor) const;

    // `data` with handle `h` moved to `to` (a corner of kind `radius`); none where that would
    // break the level's shape.
    static std::optional<LevelData> Moved(const LevelData& data, const EditorHandle& h, engine::Vec2 to,
                                          float radius);

private:
    std::optional<EditorHandle> HandleAt(LevelEditor& editor, engine::Vec2 p) const;
    // Where the held handle would go with the mouse at `p`, and the corner kind there.
    std::optional<engine::Vec2> Snapped(LevelEditor& editor, engine::Vec2 p, float& radius) const;

    bool on_ = false;
    std::optional<EditorHandle> held_;
    LevelData start_;  // the level as it was when the drag began
    engine::Vec2 placed_{0.f};
};

}  // namespace Orvo
