// The move tool: while it is on, a drag that starts on a handle of the active mode's kind moves
// it instead of drawing: a node (its roads follow, their eggs and heights kept), a river point, a
// field corner (its two neighbours follow along their sides, so the field keeps its right angles)
// or a decoration. The place snaps as the mode snaps; one that would turn a road or a river run
// off the axes, or put a node on another, is passed over. Each drag is one undo step, and Escape
// puts the handle back.
//
// It also holds the selection: a press on a handle selects it, Shift+click adds or removes one,
// Shift+drag from anywhere selects every handle in the rectangle, and a drag from any selected
// handle moves them all (a row or a column moves together). Delete removes the selection,
// Escape clears it; Ctrl+C, Ctrl+V and Ctrl+D copy, paste and duplicate it.
//
//   if (move.On() && move.DoFrame(editor)) return;   // instead of the active mode's DoFrame
#pragma once

#include <optional>

#include <utility>

#include "editor/EditorHandles.h"
#include "editor/SelectionEdit.h"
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

    // The selected handles the level has (undo may have taken some away).
    Selection Selected(const LevelData& data) const;
    void ClearSelection() { selection_.clear(); }
    void Copy(LevelEditor& editor);
    // The copy pasted with its middle under the mouse, or `offset` from where it was copied.
    void Paste(LevelEditor& editor, std::optional<engine::Vec2> offset = std::nullopt);
    // A copy of the selection beside it, selected.
    void Duplicate(LevelEditor& editor);
    void DeleteSelection(LevelEditor& editor);
    // The rectangle being dragged out, in level points.
    std::optional<std::pair<engine::Vec2, engine::Vec2>> Band() const;

private:
    // The handle a press at `p` takes: a selected one first, else one of the active mode's kind
    // (with `anyKind`, of any kind but a road's).
    std::optional<EditorHandle> HandleAt(LevelEditor& editor, engine::Vec2 p, bool anyKind = false) const;
    void Toggle(const EditorHandle& h);
    // Where the held handle would go with the mouse at `p`, and the corner kind there.
    std::optional<engine::Vec2> Snapped(LevelEditor& editor, engine::Vec2 p, float& radius) const;

    bool on_ = false;
    Selection selection_;
    LevelData clipboard_;
    std::optional<EditorHandle> held_;
    bool group_ = false;                    // the held handle takes the whole selection along
    std::optional<engine::Vec2> bandFrom_;  // a Shift+drag's start, level point
    engine::Vec2 pressedAt_{0.f};           // screen pixels
    LevelData start_;                       // the level as it was when the drag began
    engine::Vec2 placed_{0.f};
};

}  // namespace Orvo
