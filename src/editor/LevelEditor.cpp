/*
 * Runs the level editor: it hands each frame to the move tool or the active mode, and pans and
 * zooms when neither takes it. The modes hold the level in parts; Write gathers them into one
 * LevelData and LoadModes spreads one back over them. An edit only sets changePending_, and
 * LateUpdate turns that into an undo step once the mouse button is up. Save, Play, Undo and the
 * others that need the latest state call KeepForUndo themselves first. modified_ follows the
 * history's saved mark, so undoing back to the stored state counts as saved.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "core/SceneManager.h"
#include "editor/LevelList.h"
#include "editor/RecoveryCopies.h"
#include "editor/RiverEditMode.h"
#include "editor/RoadEditMode.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PointerOverUi.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Gameplay.h"
#include "level/AssetManager.h"
#include "level/LevelFile.h"
#include "level/LevelStore.h"

namespace Orvo {

namespace {
// Kept in the engine's state through a weak reference, so Instance gives null once the editor is
// gone.
struct OpenEditor {
    engine::Weak<LevelEditor> editor;
};

engine::Input& Mouse() {
    return engine::Engine::Current().input;
}
}  // namespace

bool LevelEditor::TypingInField() {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::SceneObject* selected = events ? events->Selected() : nullptr;
    const engine::InputField* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
    return field && field->IsFocused();
}

bool LevelEditor::PointerOverControl() {
    return engine::IsPointerOverControl(0);
}

// Backspace in a text box edits the text, so it must not delete what is selected in the level as
// well.
bool EditMode::DeletePressed() {
    const engine::Input& in = engine::Engine::Current().input;
    return (in.GetKeyDown(engine::Key::Delete) || in.GetKeyDown(engine::Key::Backspace)) &&
           !LevelEditor::TypingInField();
}

LevelEditor::LevelEditor() {
    aliveAfterClose = false;
    engine::Engine::Current().state.Get<OpenEditor>().editor = this;
}

LevelEditor* LevelEditor::Instance() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().state.Get<OpenEditor>().editor.Get();
}

// The order of modes is fixed: roads first, the river second. Any other type in that place gives
// null.
RoadEditMode* LevelEditor::GetRoadEditMode() const {
    return modes.empty() ? nullptr : dynamic_cast<RoadEditMode*>(modes[0].Get());
}

RiverEditMode* LevelEditor::GetRiverEditMode() const {
    return modes.size() < 2 ? nullptr : dynamic_cast<RiverEditMode*>(modes[1].Get());
}

// Passing false leaves changePending_ alone, so an edit not yet recorded still becomes an undo
// step.
void LevelEditor::SetModified(bool modified) {
    modified_ = modified;
    if (modified) changePending_ = true;
}

// Buttons and modes pair up by index. The chosen button is the one that cannot be pressed, and the
// modes of the others are hidden.
void LevelEditor::HighlightButton(const engine::Button* button) {
    move_.Cancel(*this);
    for (size_t i = 0; i < buttons.size() && i < modes.size(); ++i) {
        engine::Button* b = buttons[i].Get();
        EditMode* mode = modes[i].Get();
        if (!b || !mode) continue;
        b->SetInteractable(b != button);
        mode->Show(!b->Interactable());
        if (!b->Interactable()) activeMode_ = mode;
    }
}

void LevelEditor::ToggleLevelList() {
    engine::SceneObject* list = levelList.Get();
    if (!list) return;
    list->SetActive(!list->ActiveSelf());
    // The rows are read afresh only when the list has just been opened.
    if (LevelList* rows = list->GetComponent<LevelList>(); rows && list->ActiveSelf()) rows->Refresh();
}

void LevelEditor::ToggleMove() {
    move_.Cancel(*this);
    move_.SetOn(!move_.On());
    if (engine::Button* b = moveButton.Get()) {
        // Lit as a selected tool while on; it stays interactable, to be turned off again.
        b->normalColor = move_.On() ? b->disabledColor : engine::Color(1.f);
        b->highlightedColor = move_.On() ? b->disabledColor : engine::Color(0.96f, 0.96f, 0.96f, 1.f);
    }
}

// The level lies in the world's x-z plane, so world z becomes the second coordinate. Without a
// camera the result is the origin.
engine::Vec2 LevelEditor::GetMousePosition() const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return engine::Vec2(0.f);
    const engine::Vec2 mouse = Mouse().MousePosition();
    const engine::Vec3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0.f});
    return {p.x, p.z};
}

// Rounds halves away from zero on both sides: 2.5 gives 3, -2.5 gives -3 and -0.4 gives 0.
engine::Vec2i LevelEditor::Grid(engine::Vec2 p) {
    auto round = [](float v) { return int(std::trunc(v + (v < 0.f ? -0.5f : 0.5f))); };
    return {round(p.x), round(p.y)};
}

// Snaps to steps of a half: 1.3 doubles to 2.6, rounds to 3 and gives 1.5.
engine::Vec2 LevelEditor::SnapDecoration(engine::Vec2 p) {
    return glm::round(p * 2.f) / 2.f;
}

engine::Vec2i LevelEditor::GetGriddedMousePosition() const {
    return Grid(GetMousePosition());
}

// Lets each living mode fill its part of one level. A mode already destroyed is passed over and
// its part stays empty, which is why Save and KeepRecoveryCopy check for all modes first.
LevelData LevelEditor::Write(void (EditMode::*part)(LevelData&)) {
    LevelData data;
    for (auto& mode : modes) {
        if (EditMode* m = mode.Get()) (m->*part)(data);
    }
    return data;
}

LevelData LevelEditor::Assemble() {
    return Write(&EditMode::Save);
}

LevelData LevelEditor::PreviewSave() {
    return Write(&EditMode::PreviewSave);
}

LevelData LevelEditor::Capture() {
    return Write(&EditMode::Capture);
}

void LevelEditor::Apply(const LevelData& data) {
    // LoadModes clears changePending_, so the change has to be marked after it or it would never
    // reach the history.
    LoadModes(&data);
    SetModified();
}

void LevelEditor::LoadModes(const LevelData* data) {
    for (auto& mode : modes) {
        if (EditMode* m = mode.Get()) m->Load(data);
    }
    // Loading is no edit; a mode halfway through drawing starts afresh.
    if (EditMode* active = activeMode_.Get()) active->Show(true);
    changePending_ = false;
    verdict_.Changed();
    CheckLayout(Capture());
}

void LevelEditor::CheckLayout(const LevelData& state) {
    // The qualifier is needed, since the member of the same name hides the free function.
    layout_ = Orvo::CheckLayout(state);
    std::vector<engine::Vec2> places;
    std::string list;
    constexpr size_t kListed = 6;
    for (size_t i = 0; i < layout_.size(); ++i) {
        places.push_back(layout_[i].at);
        if (i < kListed) list += layout_[i].text + "\n";
    }
    // Every problem gets a mark, but only six get a line: eight problems give six lines and "and 2
    // more".
    if (layout_.size() > kListed) list += "and " + std::to_string(layout_.size() - kListed) + " more\n";
    if (EditorMarks* marks = problemMarks.Get()) marks->Show(places);
    if (engine::Text* text = problemList.Get()) {
        text->SetText(list);
        if (engine::SceneObject* panel = text->Owner().Parent()) {
            panel->SetActive(!list.empty());
            // As tall as its lines.
            const auto lines = float(std::count(list.begin(), list.end(), '\n'));
            // Seven lines at font size 20 give 7 * 20 * 1.25 + 32 = 207, and the road panel then
            // moves up by 223.
            const float height = lines * text->fontSize * 1.25f + 32.f;
            if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->sizeDelta.y = height;
            // The road panel stands above it.
            const RoadEditMode* road = GetRoadEditMode();
            engine::SceneObject* edgePanel = road ? road->edgeEditor.Get() : nullptr;
            if (auto* rect = edgePanel ? edgePanel->GetComponent<engine::RectTransform>() : nullptr)
                rect->SetAnchoredPosition({0.f, kRoadPanelY + (list.empty() ? 0.f : height + 16.f)});
        }
    }
}

// RefreshStatus shows the note only while there is no problem to show.
void LevelEditor::Note(const std::string& text) {
    note_ = text;
    RefreshStatus();
}

void LevelEditor::ShowProblem(const std::string& problem) {
    problem_ = problem;
    if (!problem.empty()) engine::Log::Warning(problem);
    RefreshStatus();
}

// True means nothing is left unsaved, which includes having no level or no changes. On false the
// modes keep their content, since they are tidied only after the store has succeeded.
bool LevelEditor::Save() {
    if ((edited_.number <= 0 && edited_.file.empty()) || !modified_) return true;
    // After a failed read the modes hold an empty level, and storing that would wipe the file.
    if (!opened_) {
        ShowProblem("Not saved: " + edited_.Caption() + " could not be read, so saving would replace it");
        return false;
    }
    // While the scene is torn down a mode may be gone already: then the state kept last is stored.
    const bool whole = std::all_of(modes.begin(), modes.end(), [](const auto& mode) { return bool(mode); });
    // Records a pending edit, which may also find the level back at its saved state and clear
    // modified_.
    if (whole) KeepForUndo();
    if (!whole && !history_.Current()) return false;
    if (!modified_) return true;  // back at what is stored
    const LevelData data = whole ? PreviewSave() : *history_.Current();
    try {
        LevelFile::FromJson(LevelFile::ToJson(data), edited_.name);  // the game must be able to read it
        edited_.Store(data, AssetManager::Instance());
    } catch (const std::runtime_error& e) {
        ShowProblem(std::string("Not saved: ") + e.what());
        return false;
    }
    // Once stored, the modes are tidied as the level was (lone nodes go): that state is the saved one.
    if (whole) {
        // Called for its effect on the modes; the data it returns is not needed. The tidied state
        // is recorded before MarkSaved so that the saved mark falls on it.
        Assemble();
        history_.Record(Capture());
    }
    history_.MarkSaved();
    changePending_ = false;
    modified_ = false;
    ShowProblem("");
    return true;
}

// Returns the path of the copy, or an empty string if none was kept. With a mode already gone it
// falls back to the last recorded state, as Save does.
std::string LevelEditor::KeepRecoveryCopy() {
    const std::filesystem::path& dataFolder = engine::Engine::Current().DataFolder();
    const bool whole = std::all_of(modes.begin(), modes.end(), [](const auto& mode) { return bool(mode); });
    if (dataFolder.empty() || (!whole && !history_.Current())) return "";
    const std::string name = LevelStore::IsLevelName(edited_.name) ? edited_.name : "level";
    try {
        return RecoveryCopies(dataFolder)
            .Keep(name, whole ? Capture() : *history_.Current(), std::chrono::system_clock::now())
            .string();
    } catch (const LevelStoreError& e) {
        engine::Log::Error(e.what());
        return "";
    }
}

void LevelEditor::OfferRecovery() {
    recovery_.clear();
    const std::filesystem::path& dataFolder = engine::Engine::Current().DataFolder();
    if (!dataFolder.empty() && LevelStore::IsLevelName(edited_.name)) {
        if (const auto copy = RecoveryCopies(dataFolder).Newest(edited_.name)) {
            std::error_code ec, stored;
            const auto copied = std::filesystem::last_write_time(*copy, ec);
            const auto saved = std::filesystem::last_write_time(edited_.stored, stored);
            // With no stored file to compare, any readable copy is offered. Otherwise it must be
            // strictly newer.
            if (!ec && (stored || copied > saved)) {
                recovery_ = *copy;
                note_ = "A recovery copy newer than this level's file is kept in " + copy->string() +
                        ": Restore opens it";
            }
        }
    }
    if (engine::Button* restore = restoreButton.Get()) restore->Owner().SetActive(!recovery_.empty());
}

void LevelEditor::Restore() {
    if (recovery_.empty()) return;
    move_.Cancel(*this);
    // Records what is on screen as its own step, so one Undo after restoring brings it back.
    KeepForUndo();
    LevelData data;
    try {
        // Read into a local first: on failure the modes are untouched and recovery_ stays, so
        // Restore can be tried again.
        data = LevelFile::Load(recovery_);
    } catch (const LevelFileError& e) {
        ShowProblem(std::string("Not restored: ") + e.what());
        return;
    }
    recovery_.clear();
    note_.clear();
    if (engine::Button* restore = restoreButton.Get()) restore->Owner().SetActive(false);
    Apply(data);
    KeepForUndo();
}

// Empty when the level was saved, otherwise the message to show. Clearing modified_ makes a second
// call do nothing, as when OnDestroy follows OnApplicationQuit.
std::string LevelEditor::SaveOrKeep() {
    if (Save()) return "";
    const std::string kept = KeepRecoveryCopy();
    const std::string message =
        problem_ + (kept.empty() ? "; no copy of it could be kept" : "; what was unsaved is kept in " + kept);
    engine::Log::Error(edited_.Caption() + ": " + message);
    modified_ = false;  // what was unsaved is in the copy
    return message;
}

void LevelEditor::Discard() {
    move_.Cancel(*this);
    KeepForUndo();
    LevelData stored;
    try {
        stored = edited_.Read(AssetManager::Instance());
    } catch (const std::runtime_error& e) {
        ShowProblem(std::string("Not discarded: ") + e.what());
        return;
    }
    LoadModes(&stored);
    // The stored level becomes a further step, so Undo can bring back what was discarded.
    history_.Record(Capture());
    modified_ = !history_.AtSaved();
    ShowProblem("");
}

// Expects the previous level to be dealt with already, as Load does through SaveOrKeep. A failed
// Locate still lets the level open; a failed read leaves an empty one with opened_ false, which
// Save refuses to store.
void LevelEditor::Open(EditedLevel level) {
    edited_ = std::move(level);
    LevelData data;
    std::string problem;
    opened_ = true;
    note_.clear();
    try {
        const engine::Engine& engine = engine::Engine::Current();
        edited_.Locate(engine.assets.Root(), engine.DataFolder());
        if (!edited_.shadow.empty()) {
            note_ = "The data folder's copy " + edited_.shadow.string() +
                    " is an installed game's; this checkout neither plays nor changes it";
        }
    } catch (const LevelStoreError& e) {
        problem = e.what();  // no store: saving will say so
    }
    try {
        data = edited_.Read(AssetManager::Instance());
    } catch (const std::runtime_error& e) {
        opened_ = false;
        problem = e.what();
    }
    move_.ClearSelection();
    LoadModes(&data);
    FrameLevel(data);
    modified_ = false;
    // The history starts from what the modes hold after loading, so the first Undo cannot reach
    // the level before.
    history_.Reset(Capture());
    // Comes before ShowProblem, whose refresh then shows the note set here.
    OfferRecovery();
    ShowProblem(problem);
}

void LevelEditor::FrameLevel(const LevelData& data) {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    std::vector<engine::Vec2> points;
    for (const NodeData& n : data.nodes) points.push_back(n.position);
    for (const engine::Vec2i& p : data.riverPoints) points.emplace_back(p);
    for (const DecorationData& d : data.decorations) points.push_back(d.position);
    engine::SceneObject& eye = cam->Owner();
    if (points.empty()) {  // a new level is drawn from the origin
        eye.SetPosition({0.f, eye.Position().y, 0.f});
        cam->orthographicSize = kStartSize;
        return;
    }
    engine::Vec2 low = points[0], high = low;
    for (const engine::Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const engine::Vec2 middle = (low + high) * 0.5f;
    eye.SetPosition({middle.x, eye.Position().y, middle.y});
    // The whole level with a road's width to spare, and room for the buttons and status line.
    const engine::Vec2 half = (high - low) * 0.5f + 1.5f;
    // For points from (0,0) to (10,4), half is (6.5,3.5). At an aspect of 2 the height decides, as
    // 3.5 exceeds 3.25, and the size is 3.5 * 1.3 = 4.55 before clamping.
    cam->orthographicSize = std::clamp(std::max(half.y, half.x / cam->Aspect()) * 1.3f, kMinSize, kMaxSize);
}

void LevelEditor::Load(int32_t level) {
    move_.Cancel(*this);
    // Must run while edited_ still names the old level.
    const std::string kept = SaveOrKeep();
    if (engine::SceneObject* list = levelList.Get()) list->SetActive(false);
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue) return;
    Open(EditedLevel::FromList(catalogue->LevelList(), level));
    // Shown again, because Open has just replaced the problem line with its own result.
    if (!kept.empty()) ShowProblem(kept);
}

void LevelEditor::Play() {
    if (edited_.number <= 0 && edited_.file.empty()) return;
    move_.Cancel(*this);
    // Brings modified_ up to date before the next line relies on it.
    KeepForUndo();
    if (edited_.IsNew() && !modified_) return;  // nothing drawn yet
    if (!Save()) return;
    if (!edited_.file.empty()) {
        if (!playFile) return;
        playFile(Capture());
    } else {
        Gameplay::SetPlayerLevel(edited_.number);
    }
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->CloseScene(SceneID::LevelEditor);
        manager->OpenScene(SceneID::Gameplay, nullptr, SceneOpenType::Additive);
    }
}

void LevelEditor::Undo() {
    // A half-drawn shape is taken back corner by corner before the history is touched.
    if (EditMode* mode = activeMode_.Get(); mode && mode->UndoStep()) return;
    // A pending edit becomes a step first, so that Undo takes back that edit and not the one
    // before it.
    KeepForUndo();
    if (const LevelData* back = history_.Undo()) {
        LoadModes(back);
        modified_ = !history_.AtSaved();
    }
}

void LevelEditor::Redo() {
    if (EditMode* mode = activeMode_.Get(); mode && mode->RedoStep()) return;
    if (const LevelData* forth = history_.Redo()) {
        LoadModes(forth);
        modified_ = !history_.AtSaved();
    }
}

// Costs nothing without a pending change, so LateUpdate can call it each frame.
void LevelEditor::KeepForUndo() {
    if (!changePending_) return;
    changePending_ = false;
    const LevelData state = Capture();
    history_.Record(state);
    modified_ = !history_.AtSaved();
    verdict_.Changed();
    CheckLayout(state);
    // What the level file's reader would refuse, shown while it can still be mended.
    std::string problem;
    try {
        LevelFile::FromJson(LevelFile::ToJson(state), edited_.name);
    } catch (const LevelFileError& e) {
        problem = e.what();
    }
    // Only a changed text is passed on, since ShowProblem logs a warning each time.
    if (problem != problem_) ShowProblem(problem);
}

void LevelEditor::RefreshStatus() {
    if (engine::Text* status = statusLine.Get()) {
        std::string text = edited_.Caption() + (modified_ ? "  -  unsaved changes" : "  -  saved");
        if (const EditMode* mode = activeMode_.Get()) text += "  -  " + std::string(mode->Name());
        if (move_.On()) text += " (move)";
        // A reader's error is on the problem line already.
        const std::string verdict = verdict_.Text();
        status->SetText(text + "  -  " + (verdict == problem_ ? "not playable" : verdict));
    }
    if (engine::Text* problem = problemLine.Get()) problem->SetText(problem_.empty() ? note_ : problem_);
}

void LevelEditor::Start() {
    // Opened at start-up (orvo --editor) the editor takes the splash's place as a level does.
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->HideSplash();
        manager->HideLoading();
    }
    // The roads get their theme before Open loads a level into them.
    if (RoadEditMode* road = GetRoadEditMode()) road->SetTheme(theme.Get());
    if (engine::SceneObject* list = levelList.Get()) list->SetActive(false);
    if (!buttons.empty()) HighlightButton(buttons[0].Get());
    if (!levelFile.empty()) {
        Open(EditedLevel::FromFile(levelFile));
        return;
    }
    // The level the player would play at their level number.
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue) return;
    // LevelIndex is one lower than the number FromList expects.
    const int32_t index = AssetManager::LevelIndex(Gameplay::PlayerLevel(), catalogue->TotalLevel());
    Open(EditedLevel::FromList(catalogue->LevelList(), index + 1));
}

void LevelEditor::Update() {
    engine::Input& input = Mouse();
    // Noted at the press, before anything can return early, so a pan starts from here and does not
    // jump from where the last one ended.
    if (input.GetMouseButtonDown(engine::MouseButton::Left)) panPos_ = input.MousePosition();
    if (!TypingInField()) Keys();
    if (ClosesLevelList()) swallowing_ = true;
    // The press that closes the list is kept from the level until its release, and the release
    // frame returns too, because modes such as the field's act on the button going up.
    if (swallowing_) {
        if (!input.GetMouseButton(engine::MouseButton::Left)) swallowing_ = false;
        return;
    }
    if (move_.On()) {
        if (!move_.DoFrame(*this)) PanAndZoom();
        return;
    }
    if (EditMode* mode = activeMode_.Get(); mode && mode->DoFrame()) return;
    PanAndZoom();
}

void LevelEditor::Keys() {
    const engine::Input& in = Mouse();
    using engine::Key;
    if (in.GetKey(Key::LeftControl) || in.GetKey(Key::RightControl)) {
        const bool shift = in.GetKey(Key::LeftShift) || in.GetKey(Key::RightShift);
        if (in.GetKeyDown(Key::Z)) shift ? Redo() : Undo();
        if (in.GetKeyDown(Key::Y)) Redo();
        if (in.GetKeyDown(Key::S)) Save();
        if (in.GetKeyDown(Key::C)) move_.Copy(*this);
        if (in.GetKeyDown(Key::V)) {
            if (!move_.On()) ToggleMove();  // so that what is pasted can be dragged into place
            move_.Paste(*this);
        }
        if (in.GetKeyDown(Key::D) && move_.On()) move_.Duplicate(*this);
        // Stops here so that a key held with Control does not also act as a plain shortcut.
        return;
    }
    // Looked up in the typed text, so it works whichever key gives the character.
    if (in.InputString().find('?') != std::string::npos) ToggleHelp();
    if (in.GetKeyDown(Key::F)) FrameView();
    for (size_t i = 0; i < buttons.size() && i < 4; ++i) {
        if (in.GetKeyDown(Key(int(Key::Num1) + int(i)))) HighlightButton(buttons[i].Get());
    }
    if (in.GetKeyDown(Key::M)) ToggleMove();
}

bool LevelEditor::ClosesLevelList() {
    engine::SceneObject* list = levelList.Get();
    LevelList* rows = list ? list->GetComponent<LevelList>() : nullptr;
    return rows && rows->CloseOnPressOutside();
}

// Gives no target whenever a click would not reach the level, so the grid does not mark a place
// there.
std::optional<engine::Vec2> LevelEditor::ClickTarget() {
    if (swallowing_ || PointerOverControl()) return std::nullopt;
    if (const engine::SceneObject* list = levelList.Get(); list && list->ActiveSelf()) return std::nullopt;
    if (move_.On()) return move_.Target(*this);
    EditMode* mode = activeMode_.Get();
    return mode ? mode->ClickTarget() : std::nullopt;
}

void LevelEditor::PanAndZoom() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::Input& input = Mouse();
    engine::SceneObject& eye = cam->Owner();
    if (input.GetMouseButton(engine::MouseButton::Left)) {
        const engine::Vec2 mouse = input.MousePosition();
        // The minus moves the camera against the drag, so the level follows the pointer. Scaling
        // by the view size makes the same drag go twice as far at twice the size.
        const engine::Vec2 step = (mouse - panPos_) * (cam->orthographicSize / -kPanPixels);
        eye.SetPosition(eye.Position() + eye.Right() * step.x + eye.Up() * step.y);
        panPos_ = mouse;
    }
    if (PointerOverControl() || input.MouseScrollDelta().y == 0.f)
        return;  // the wheel over the list scrolls it
    // About the cursor: the level point under it stays there.
    const engine::Vec2 before = GetMousePosition();
    cam->orthographicSize =
        std::clamp(cam->orthographicSize - input.MouseScrollDelta().y, kMinSize, kMaxSize);
    const engine::Vec2 after = GetMousePosition();
    // If the cursor was over x = 3 and the zoom puts it over 2.5, the camera moves by 0.5. At a
    // zoom limit both points agree and nothing moves.
    eye.SetPosition(eye.Position() + engine::Vec3(before.x - after.x, 0.f, before.y - after.y));
}

void LevelEditor::LateUpdate() {
    // One undo step per gesture: a drag keeps its end, not every frame of it.
    if (!Mouse().GetMouseButton(engine::MouseButton::Left)) KeepForUndo();
    verdict_.Frame([this] { return PreviewSave(); }, edited_.name);
    if (EditorGrid* g = grid.Get()) g->Place(ClickTarget());
    if (EditorMarks* marks = selectionMarks.Get()) {
        std::vector<engine::Vec2> places;
        // The selection is resolved against the current state each frame, so the marks follow what
        // is being dragged.
        for (const EditorHandle& h : Resolve(Capture(), move_.Selected(Capture()))) places.push_back(h.at);
        marks->Show(places);
        marks->Outline(move_.Band());
    }
    RefreshStatus();
}

void LevelEditor::ToggleHelp() {
    if (engine::SceneObject* help = helpPanel.Get()) help->SetActive(!help->ActiveSelf());
}

void LevelEditor::OnApplicationQuit() {
    SaveOrKeep();
}

void LevelEditor::OnDestroy() {
    // Covers closing the scene without quitting. Some modes may be gone by now, in which case the
    // last recorded state is what gets stored.
    SaveOrKeep();
}

}  // namespace Orvo
