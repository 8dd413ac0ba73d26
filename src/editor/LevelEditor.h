// The level editor's frame: a top-down orthographic camera the designer pans by dragging and zooms
// with the wheel, one button per edit mode (exactly one mode is active and sees the mouse first),
// the move tool, the level list, and the level being edited: read from and saved into the one
// store of this install (Ctrl+S, on switching levels, playing, closing and quitting; a level
// that cannot be saved is kept as a recovery copy in the data folder when it is left), with
// undo and redo of every edit, a discard of what is unsaved, and a status line naming the level,
// its file, its unsaved changes, the solver's verdict on it as it stands and what is wrong with it.
//
// Beside the verdict, a check of the layout points at what the reader accepts but plays badly.
//
// Keys (none while a text box has the keyboard): Ctrl+Z undo, Ctrl+Y or Ctrl+Shift+Z redo,
// Ctrl+S save, Ctrl+C, Ctrl+V and Ctrl+D copy, paste and duplicate the selection, 1-4 the modes,
// M the move tool, F frames the level, ? shows every key; the modes' own: Delete or Backspace,
// Escape.
//
//   LevelEditor* editor = LevelEditor::Instance();
//   editor->Load(5);   // saves the level being edited, then opens level 5 of the list
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/SceneBase.h"
#include "editor/EditHistory.h"
#include "editor/EditMode.h"
#include "editor/EditedLevel.h"
#include "editor/EditorGrid.h"
#include "editor/EditorMarks.h"
#include "editor/LevelVerdict.h"
#include "editor/MoveTool.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LayoutCheck.h"

namespace Orvo {

class RiverEditMode;
class RoadEditMode;
class Theme;

class LevelEditor : public Scene {
public:
    static constexpr float kMinSize = 2.f;  // orthographic size, world units
    static constexpr float kMaxSize = 20.f;
    static constexpr float kStartSize = 8.f;
    static constexpr float kPanPixels = 500.f;  // pixels that pan by one orthographic size
    // Canvas units from the bottom: the status bar's height, and where the road panel stands
    // (above the list of the layout's problems while there is one).
    static constexpr float kStatusBarHeight = 170.f;
    static constexpr float kRoadPanelY = 200.f;

    LevelEditor();

    // The editor made last, while it lives.
    static LevelEditor* Instance();

    engine::Weak<engine::Camera> camera;
    std::vector<engine::Weak<EditMode>> modes;  // road, river, field, decoration
    std::vector<engine::Weak<engine::Button>> buttons;
    engine::Weak<engine::SceneObject> levelList;
    engine::Weak<Theme> theme;
    engine::Weak<engine::Text> statusLine;
    engine::Weak<engine::Text> problemLine;   // what is wrong with the level, or with saving it
    engine::Weak<engine::Button> moveButton;  // lit while the move tool is on
    engine::Weak<EditorGrid> grid;
    engine::Weak<EditorMarks> problemMarks;       // on each problem of the layout
    engine::Weak<EditorMarks> selectionMarks;     // on each selected handle, and the Shift+drag's rectangle
    engine::Weak<engine::Text> problemList;       // the layout's problems, by place
    engine::Weak<engine::Button> restoreButton;   // shown while a newer recovery copy is offered
    engine::Weak<engine::SceneObject> helpPanel;  // every key
    // Set: the editor works on this file instead of the profile's level.
    std::filesystem::path levelFile;
    // Plays a level that is not in the list (a file of its own); set by the program.
    std::function<void(const LevelData&)> playFile;
    // The connections of the editor's buttons and text boxes, which live as long as it does.
    std::vector<engine::Connection> controls;

    engine::Camera* Camera() const { return camera.Get(); }
    Theme* GetTheme() const { return theme.Get(); }
    RoadEditMode* GetRoadEditMode() const;
    RiverEditMode* GetRiverEditMode() const;
    EditMode* ActiveMode() const { return activeMode_.Get(); }

    bool Modified() const { return modified_; }
    // Modes call this after each change; the change is kept for undo once the gesture ends.
    void SetModified(bool modified = true);
    int32_t LevelNumber() const { return edited_.number; }
    const EditedLevel& Edited() const { return edited_; }

    void HighlightButton(const engine::Button* button);
    void ToggleLevelList();
    // The level point and the nearest grid point under the mouse.
    engine::Vec2 GetMousePosition() const;
    engine::Vec2i GetGriddedMousePosition() const;
    // Rounds each coordinate half away from zero.
    static engine::Vec2i Grid(engine::Vec2 p);
    // Where a decoration placed at `p` stands: the nearest half step.
    static engine::Vec2 SnapDecoration(engine::Vec2 p);
    // True while a text box has the keyboard: keys are the designer's typing, not commands.
    static bool TypingInField();
    // The engine's test of "the mouse has not moved": squared distance below 1e-10.
    static bool Unmoved(engine::Vec2 a, engine::Vec2 b) {
        const engine::Vec2 d = a - b;
        return d.x * d.x + d.y * d.y < 1e-10f;
    }
    // True on the release of a left click that did not move (a drag pans instead); a press is
    // remembered in `pressedAt`, in screen pixels.
    static bool ClickedInPlace(engine::Vec2& pressedAt) {
        const engine::Input& in = engine::Engine::Current().input;
        if (in.GetMouseButtonDown(engine::MouseButton::Left)) pressedAt = in.MousePosition();
        return in.GetMouseButtonUp(engine::MouseButton::Left) && Unmoved(in.MousePosition(), pressedAt);
    }
    // Whether the mouse is over one of the editor's controls.
    static bool PointerOverControl();

    // Stores the edited level if it changed; false (with the reason on screen) if it could not.
    bool Save();
    // Saves (or keeps a recovery copy of what cannot be saved), then opens level `level` of the
    // list; a number past its end is a new level.
    void Load(int32_t level);
    // Saves and plays the edited level in the gameplay scene; a new level nothing was drawn in
    // yet is not played.
    void Play();
    // The level as it stands as a link (LevelLink), put on the clipboard where there is one and
    // shown on the problem line; the dump has it whole.
    void Share();
    void Undo();
    void Redo();
    // The level list's actions on the edited level, each saving it first: a copy as a new level
    // right after it in the list (then edited), a new name, a move to the trash folder beside
    // the levels, one row up (-1) or down (+1). False, with the reason on the problem line,
    // when it cannot be done.
    bool DuplicateLevel();
    bool RenameLevel(const std::string& name);
    bool DeleteLevel();
    bool MoveLevel(int rows);
    // Drops the unsaved changes: the level as stored is opened again, as an edit Ctrl+Z undoes.
    void Discard();
    // Makes the recovery copy on offer the level, as an edit.
    void Restore();
    void ToggleHelp();
    // Puts the whole level in view.
    void FrameView() { FrameLevel(Capture()); }
    // Shown on the problem line while there is no problem, until the next level is opened.
    void Note(const std::string& text);
    const std::vector<LayoutProblem>& Problems() const { return layout_; }
    MoveTool& Move() { return move_; }
    bool MoveOn() const { return move_.On(); }
    void ToggleMove();

    // The level as the modes' Save assembles it.
    LevelData Assemble();
    // The same, changing nothing in the modes (Save deselects and drops nodes without roads).
    LevelData PreviewSave();
    // The level as the modes hold it, changing nothing: what undo keeps and the dump shows.
    LevelData Capture();
    // Makes `data` the level in the modes, as an edit.
    void Apply(const LevelData& data);
    // Where the next click lands, snapped as the active mode or the move tool snaps.
    std::optional<engine::Vec2> ClickTarget();
    // {"mode", "level", "name", "file", "modified", "move", "verdict", "swipes", "problem", "data",
    //  "handles", "inputs", "problems", "selection"} for scripted sessions ("problems" the
    //  layout's, {"text", "at": [x, y]} in level points; "selection" {"kind", "index"}) (LevelVerdict::Dump
    //  gives "verdict", "swipes"
    // and "problem"; EditorHandles the handles; "inputs" the visible text boxes as {"name",
    // "text", "rect": [x, y, w, h]} in window pixels from the top left).
    nlohmann::json DumpState();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Open(EditedLevel level);
    // The store of a level of the list, and whether its list holds the edited level; false
    // (saying why) for a file of its own or a level not saved yet.
    bool ListedInStore(LevelStore& store, bool mustBeListed);
    // Opens the level of `name` after the list changed.
    void OpenListed(const std::string& name);
    void LoadModes(const LevelData* data);
    // Saves the level before it is left; what cannot be saved is kept as a recovery copy in the
    // data folder. The message saying where, or empty.
    std::string SaveOrKeep();
    // The file of the recovery copy, or empty when none could be written.
    std::string KeepRecoveryCopy();
    // Offers the newest recovery copy of the opened level when it is newer than its file.
    void OfferRecovery();
    void CheckLayout(const LevelData& state);
    void Keys();
    // True on a press outside the open level list, which closes it: the gesture does nothing else.
    bool ClosesLevelList();
    nlohmann::json DumpInputs() const;
    // Each mode's part of the level, written by `part` (Save, PreviewSave or Capture).
    LevelData Write(void (EditMode::*part)(LevelData&));
    void KeepForUndo();
    void ShowProblem(const std::string& problem);
    void RefreshStatus();
    void PanAndZoom();
    // Puts the camera over the middle of the level's roads.
    void FrameLevel(const LevelData& data);

    engine::Weak<EditMode> activeMode_;
    engine::Vec2 panPos_{0.f};
    bool modified_ = false;
    bool changePending_ = false;  // an edit not yet kept for undo
    EditedLevel edited_;
    bool opened_ = false;
    EditHistory history_;
    bool swallowing_ = false;  // the gesture that closed the level list, until its release
    std::string problem_;
    std::string note_;       // shown on the problem line while there is no problem
    std::string shareLink_;  // the last link given
    LevelVerdict verdict_;
    MoveTool move_;
    std::vector<LayoutProblem> layout_;
    std::filesystem::path recovery_;  // the copy on offer, or empty
};

// An edit mode's change marks the open level unsaved, while the editor is open.
inline void MarkLevelModified() {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->SetModified();
}

}  // namespace Orvo
