// Base of the level editor's modes: each owns one part of a level (roads, river, fields,
// decorations), shows its tools and markers while selected, sees the mouse first while active,
// and reads its part from a level and writes it back.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "level/LevelData.h"

namespace Orvo {

class EditMode : public engine::Component {
public:
    // Whether this mode's button is the selected one.
    virtual void Show(bool visible) {}
    // One frame of input on the active mode, before the frame pans or zooms; true when the mode
    // used the mouse this frame (the frame then neither pans nor zooms).
    virtual bool DoFrame() { return false; }
    // Clears the mode and rebuilds its part from `data` (none: just clear).
    virtual bool Load(const LevelData* data) { return true; }
    // Writes the mode's part into `data`, tidied as a stored level wants it.
    virtual void Save(LevelData& data) {}
    // Writes what Save would, changing nothing: the level the solver plays while it is being
    // edited. Save by default, for modes whose Save changes nothing in them.
    virtual void PreviewSave(LevelData& data) { Save(data); }
    // Writes the mode's part as it stands, changing nothing: what undo keeps. Save by default.
    virtual void Capture(LevelData& data) { Save(data); }
    // What the mode is called on its button and in the editor's state dump ("road", "river", ...).
    virtual const char* Name() const = 0;
    // The level point where a click would land now, snapped as the mode snaps; none where a
    // click would make nothing.
    virtual std::optional<engine::Vec2> ClickTarget() { return std::nullopt; }
    // Undo and redo of the steps of a drawing not yet part of the level (a field's corners); false
    // when there is none, and the level's own history steps instead.
    virtual bool UndoStep() { return false; }
    virtual bool RedoStep() { return false; }

    // Delete, or Backspace (laptops have no Delete), went down and no text box has the keyboard.
    static bool DeletePressed();

protected:
    static engine::Input& In() { return engine::Engine::Current().input; }
    // The unit vector along `v`, or zero for a zero `v`.
    static engine::Vec2 Direction(engine::Vec2 v) {
        const float length = glm::length(v);
        return length > 0.f ? v / length : engine::Vec2(0.f);
    }
};

}  // namespace Orvo
