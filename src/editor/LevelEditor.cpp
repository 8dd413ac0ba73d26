/*
 * Runs the level editor scene: it opens a level, spreads its data over the edit modes, lets the
 * active mode handle each frame and gathers the data again for saving, undo and the status line.
 * The modes hold the level while it is edited; edited_ says where it is stored and history_ keeps
 * captured states. A change reported through SetModified() waits in changePending_ until
 * LateUpdate() records it. Save() guards every way out, so Load() and Play() stop when it fails.
 */
#include "editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "core/SceneManager.h"
#include "editor/RiverEditMode.h"
#include "editor/RoadEditMode.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PointerOverUi.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "gameplay/Gameplay.h"
#include "level/AssetManager.h"
#include "level/LevelFile.h"

namespace Orvo {

namespace {
// Kept in the engine's state rather than in a global, and weak, so it does not keep a closed
// editor alive.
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

LevelEditor::LevelEditor() {
    aliveAfterClose = false;
    engine::Engine::Current().state.Get<OpenEditor>().editor = this;
}

LevelEditor* LevelEditor::Instance() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    return engine::Engine::Current().state.Get<OpenEditor>().editor.Get();
}

// The order of modes is fixed: roads first, rivers second. A mode of another type in that slot
// gives null.
RoadEditMode* LevelEditor::GetRoadEditMode() const {
    return modes.empty() ? nullptr : dynamic_cast<RoadEditMode*>(modes[0].Get());
}

RiverEditMode* LevelEditor::GetRiverEditMode() const {
    return modes.size() < 2 ? nullptr : dynamic_cast<RiverEditMode*>(modes[1].Get());
}

// Two separate flags: modified_ lasts until the level is saved or another opened, changePending_
// only until the next undo step. Passing false leaves a pending change in place.
void LevelEditor::SetModified(bool modified) {
    modified_ = modified;
    if (modified) changePending_ = true;
}

// Buttons and modes pair up by index. The chosen button is disabled, which both marks it and stops
// a second press, and its mode becomes the active one while the others are hidden.
void LevelEditor::HighlightButton(const engine::Button* button) {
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
    if (engine::SceneObject* list = levelList.Get()) list->SetActive(!list->ActiveSelf());
}

engine::Vec2 LevelEditor::GetMousePosition() const {
    const engine::Camera* cam = camera.Get();
    if (!cam) return engine::Vec2(0.f);
    const engine::Vec2 mouse = Mouse().MousePosition();
    // Level coordinates are world x and z, so world z is returned as y.
    const engine::Vec3 p = cam->ScreenToWorldPoint({mouse.x, mouse.y, 0.f});
    return {p.x, p.z};
}

// Rounds to the nearest whole number with halves going away from zero: 1.5 gives 2, -1.5 gives -2
// and -0.4 gives 0.
engine::Vec2i LevelEditor::Grid(engine::Vec2 p) {
    auto round = [](float v) { return int(std::trunc(v + (v < 0.f ? -0.5f : 0.5f))); };
    return {round(p.x), round(p.y)};
}

engine::Vec2i LevelEditor::GetGriddedMousePosition() const {
    return Grid(GetMousePosition());
}

// Lets each living mode add its part to one empty level. A mode already destroyed leaves its part
// empty, which is why Save() checks for that first.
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

LevelData LevelEditor::CaptureModes() {
    return Write(&EditMode::Capture);
}

void LevelEditor::LoadModes(const LevelData* data) {
    for (auto& mode : modes) {
        if (EditMode* m = mode.Get()) m->Load(data);
    }
    // Loading is no edit; a mode halfway through drawing starts afresh.
    if (EditMode* active = activeMode_.Get()) active->Show(true);
    changePending_ = false;
    verdict_.Changed();
}

// An empty text clears the problem line without logging.
void LevelEditor::ShowProblem(const std::string& problem) {
    problem_ = problem;
    if (!problem.empty()) engine::Log::Warning(problem);
    RefreshStatus();
}

// True means nothing is left unsaved, including when there was nothing to save. On failure
// modified_ stays set, so a later call tries again.
bool LevelEditor::Save() {
    if ((edited_.number <= 0 && edited_.file.empty()) || !modified_) return true;
    if (!opened_) {
        ShowProblem("Not saved: " + edited_.Caption() + " could not be read, so saving would replace it");
        return false;
    }
    // While the scene is torn down a mode may be gone already: then the state kept last is stored.
    const bool whole = std::all_of(modes.begin(), modes.end(), [](const auto& mode) { return bool(mode); });
    if (!whole && !history_.Current()) return false;
    const LevelData data = whole ? Assemble() : *history_.Current();
    try {
        // A trial run before anything is written: data the reader refuses throws here, and the
        // stored level stays as it was.
        LevelFile::FromJson(LevelFile::ToJson(data), edited_.name);  // the game must be able to read it
        engine::Engine& engine = engine::Engine::Current();
        edited_.Store(data, AssetManager::Instance(), engine.assets.Root(), engine.DataFolder());
    } catch (const std::runtime_error& e) {
        ShowProblem(std::string("Not saved: ") + e.what());
        return false;
    }
    modified_ = false;
    ShowProblem("");
    return true;
}

// Replaces the edited level without saving the old one, so callers save first. If reading fails,
// the editor shows an empty level and opened_ stays false, which keeps Save() from writing over
// the unreadable one.
void LevelEditor::Open(EditedLevel level) {
    edited_ = std::move(level);
    LevelData data;
    std::string problem;
    opened_ = true;
    try {
        data = edited_.Read(AssetManager::Instance());
    } catch (const std::runtime_error& e) {
        opened_ = false;
        problem = e.what();
    }
    LoadModes(&data);
    FrameLevel(data);
    modified_ = false;
    // Captured from the modes after loading rather than taken from data, so the first undo state
    // has the same form as the later ones.
    history_.Reset(CaptureModes());
    ShowProblem(problem);
}

// Centres the camera on the roads, river and decorations, keeping its height; a level with none of
// these leaves the view alone.
void LevelEditor::FrameLevel(const LevelData& data) {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    std::vector<engine::Vec2> points;
    for (const NodeData& n : data.nodes) points.push_back(n.position);
    for (const engine::Vec2i& p : data.riverPoints) points.emplace_back(p);
    for (const DecorationData& d : data.decorations) points.push_back(d.position);
    if (points.empty()) return;
    engine::Vec2 low = points[0], high = low;
    for (const engine::Vec2& p : points) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const engine::Vec2 middle = (low + high) * 0.5f;
    engine::SceneObject& eye = cam->Owner();
    eye.SetPosition({middle.x, eye.Position().y, middle.y});
    // The whole level with a road's width to spare, and room for the buttons and status line.
    const engine::Vec2 half = (high - low) * 0.5f + 1.5f;
    // The larger need of height and width decides. For a level 20 by 10 and an aspect of 2, half
    // is (11.5, 6.5), so max(6.5, 5.75) * 1.3 gives 8.45 before clamping.
    cam->orthographicSize = std::clamp(std::max(half.y, half.x / cam->Aspect()) * 1.3f, kMinSize, kMaxSize);
}

void LevelEditor::Load(int32_t level) {
    if (!Save()) return;
    if (engine::SceneObject* list = levelList.Get()) list->SetActive(false);
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue) return;
    Open(EditedLevel::FromList(catalogue->LevelList(), level));
}

// A listed level is handed to the game by number alone, so it has to be stored first. A file of
// its own is passed on as data through playFile, and without that callback nothing happens.
void LevelEditor::Play() {
    if (edited_.number <= 0 && edited_.file.empty()) return;
    if (edited_.IsNew()) {
        ShowProblem("A new level is played once it has roads and is saved");
        return;
    }
    if (!Save()) return;
    if (!edited_.file.empty()) {
        if (!playFile) return;
        playFile(CaptureModes());
    } else {
        Gameplay::SetPlayerLevel(edited_.number);
    }
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->CloseScene(SceneID::LevelEditor);
        manager->OpenScene(SceneID::Gameplay, nullptr, SceneOpenType::Additive);
    }
}

void LevelEditor::Undo() {
    // A change not yet recorded becomes its own step first; otherwise undo would skip past it and
    // redo could not bring it back.
    KeepForUndo();
    if (const LevelData* back = history_.Undo()) {
        LoadModes(back);
        // Set directly, because SetModified() would also mark a pending change and record the undo
        // itself as a new step.
        modified_ = true;
    }
}

void LevelEditor::Redo() {
    if (const LevelData* forth = history_.Redo()) {
        LoadModes(forth);
        modified_ = true;
    }
}

// Does nothing unless a change is pending, so it can be called every frame.
void LevelEditor::KeepForUndo() {
    if (!changePending_) return;
    changePending_ = false;
    const LevelData state = CaptureModes();
    history_.Record(state);
    verdict_.Changed();
    // What the level file's reader would refuse, shown while it can still be mended.
    std::string problem;
    try {
        LevelFile::FromJson(LevelFile::ToJson(state), edited_.name);
    } catch (const LevelFileError& e) {
        problem = e.what();
    }
    // Compared first, so that a problem lasting over several edits is logged once.
    if (problem != problem_) ShowProblem(problem);
}

nlohmann::json LevelEditor::DumpState() {
    const EditMode* mode = activeMode_.Get();
    nlohmann::json out = {{"mode", mode ? mode->Name() : ""},
                          {"level", edited_.number},
                          {"name", edited_.name},
                          {"modified", modified_}};
    out.update(verdict_.Dump());
    out["data"] = LevelFile::ToJson(Assemble());
    return out;
}

void LevelEditor::RefreshStatus() {
    if (engine::Text* status = statusLine.Get()) {
        std::string text = edited_.Caption() + (modified_ ? "  -  unsaved changes" : "  -  saved");
        if (const EditMode* mode = activeMode_.Get()) text += "  -  " + std::string(mode->Name());
        // A reader's error is on the problem line already.
        const std::string verdict = verdict_.Text();
        status->SetText(text + "  -  " + (verdict == problem_ ? "not playable" : verdict));
    }
    if (engine::Text* problem = problemLine.Get()) problem->SetText(problem_);
}

void LevelEditor::Start() {
    // Opened at start-up (orvo --editor) the editor takes the splash's place as a level does.
    if (SceneManager* manager = SceneManager::Instance()) {
        manager->HideSplash();
        manager->HideLoading();
    }
    // The road mode needs its theme before Open() loads any roads into it.
    if (RoadEditMode* road = GetRoadEditMode()) road->SetTheme(theme.Get());
    if (engine::SceneObject* list = levelList.Get()) list->SetActive(false);
    // Also picks the first active mode, which LoadModes() then shows again.
    if (!buttons.empty()) HighlightButton(buttons[0].Get());
    if (!levelFile.empty()) {
        Open(EditedLevel::FromFile(levelFile));
        return;
    }
    // The level the player would play at their level number.
    AssetManager* catalogue = AssetManager::Instance();
    if (!catalogue) return;
    // LevelIndex() counts from 0, the level list's numbers from 1.
    const int32_t index = AssetManager::LevelIndex(Gameplay::PlayerLevel(), catalogue->TotalLevel());
    Open(EditedLevel::FromList(catalogue->LevelList(), index + 1));
}

void LevelEditor::Update() {
    engine::Input& input = Mouse();
    // Noted on every press, even one the mode uses, so that a pan starting later in the same drag
    // has a starting point.
    if (input.GetMouseButtonDown(engine::MouseButton::Left)) panPos_ = input.MousePosition();
    // While a text box has the focus these keys belong to it, and must not undo or save the level.
    if (!TypingInField() && input.GetKey(engine::Key::LeftControl)) {
        if (input.GetKeyDown(engine::Key::Z)) Undo();
        if (input.GetKeyDown(engine::Key::Y)) Redo();
        if (input.GetKeyDown(engine::Key::S)) Save();
    }
    if (EditMode* mode = activeMode_.Get(); mode && mode->DoFrame()) return;
    PanAndZoom();
}

void LevelEditor::PanAndZoom() {
    engine::Camera* cam = camera.Get();
    if (!cam) return;
    engine::Input& input = Mouse();
    engine::SceneObject& eye = cam->Owner();
    if (input.GetMouseButton(engine::MouseButton::Left)) {
        const engine::Vec2 mouse = input.MousePosition();
        // Negative, so the camera moves against the drag and the level follows the pointer.
        // Scaling by orthographicSize makes the same drag cover more ground when zoomed out.
        const engine::Vec2 step = (mouse - panPos_) * (cam->orthographicSize / -kPanPixels);
        eye.SetPosition(eye.Position() + eye.Right() * step.x + eye.Up() * step.y);
        panPos_ = mouse;
    }
    cam->orthographicSize =
        std::clamp(cam->orthographicSize - input.MouseScrollDelta().y, kMinSize, kMaxSize);
}

void LevelEditor::LateUpdate() {
    // One undo step per gesture: a drag keeps its end, not every frame of it.
    if (!Mouse().GetMouseButton(engine::MouseButton::Left)) KeepForUndo();
    // Passed as a callback, so the level is not assembled here on every frame.
    verdict_.Frame([this] { return PreviewSave(); }, edited_.name);
    RefreshStatus();
}

void LevelEditor::OnApplicationQuit() {
    Save();
}

// After a successful save on quitting this finds nothing modified and returns at once; a failed
// one is tried again here, from the last recorded state if modes are already gone.
void LevelEditor::OnDestroy() {
    if (!Save()) engine::Log::Error("The level editor closed without saving " + edited_.Caption());
}

}  // namespace Orvo
