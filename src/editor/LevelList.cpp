/*
 * Fills and scrolls a pooled list of levels and passes clicks and answers on to the LevelEditor.
 * Refresh is the centre: it filters the catalogue into shown_, a vector of level numbers, and
 * gives the wrapper a row count. The wrapper then calls OnItemVisible with a row index, which
 * shown_ turns back into a level number for the LevelItem to display and later load. Filter
 * changes and answers to the delete question end in a Refresh, so shown_ follows the catalogue.
 */
#include "editor/LevelList.h"

#include <algorithm>
#include <cctype>

#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "level/AssetManager.h"

namespace Orvo {

void LevelItem::Awake() {
    if (engine::Button* b = button.Get()) onClick_ = b->onClick.Connect([this] { Click(); });
}

// Rows are pooled, so one LevelItem stands for different levels over time; Click loads whichever
// number was set here last.
void LevelItem::SetRow(int number, const std::string& name, bool edited) {
    index_ = number;
    const std::string label = name.empty() ? "New level" : std::to_string(index_) + ". " + name;
    Owner().SetName(name.empty() ? label : name);  // as scripts tap it: "lv003", "New level"
    if (engine::Text* t = text.Get()) t->SetText(edited ? label + "  (editing)" : label);
}

void LevelItem::Click() {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->Load(index_);
}

void LevelList::OnItemVisible(engine::SceneObject& item, int index) {
    auto* row = item.GetComponentInChildren<LevelItem>(true);
    if (!row) return;
    AssetManager* catalogue = AssetManager::Instance();
    // Must outlive `names`, which refers to it when there is no catalogue.
    const std::vector<std::string> none;
    const std::vector<std::string>& names = catalogue ? catalogue->LevelList() : none;
    const LevelEditor* editor = LevelEditor::Instance();
    // With 5 levels and a filter that keeps 2 and 4, row 0 is level 2, row 1 is level 4, and row
    // 2, past the end of shown_, becomes number 6. That number has no name in the list, so the row
    // shows "New level".
    const int number = size_t(index) < shown_.size() ? shown_[size_t(index)] : int(names.size()) + 1;
    const bool edited = editor && editor->Edited().file.empty() && editor->LevelNumber() == number;
    row->SetRow(number, size_t(number - 1) < names.size() ? names[size_t(number - 1)] : "", edited);
}

void LevelList::Start() {
    UIListWrapper* list = wrapList.Get();
    if (!list) return;
    // In place before Refresh gives the wrapper its first row count.
    list->onItemVisible = [this](engine::SceneObject& item, int index) { OnItemVisible(item, index); };
    Refresh();
}

void LevelList::SetFilter(const std::string& text) {
    filter_ = text;
    Refresh();
}

void LevelList::Refresh() {
    shown_.clear();
    AssetManager* catalogue = AssetManager::Instance();
    const LevelEditor* editor = LevelEditor::Instance();
    auto lower = [](std::string t) {
        // Taken as unsigned char because std::tolower is undefined for negative values, which
        // bytes of non-ASCII names can be.
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return t;
    };
    const std::string wanted = lower(filter_);
    int editedRow = -1;
    if (catalogue) {
        const std::vector<std::string>& names = catalogue->LevelList();
        for (size_t i = 0; i < names.size(); ++i) {
            // The filter is matched against the row's whole label, number included: "3." finds "3.
            // lv003" and also "13. lv013".
            if (!wanted.empty() &&
                lower(std::to_string(i + 1) + ". " + names[i]).find(wanted) == std::string::npos)
                continue;
            if (editor && editor->Edited().file.empty() && editor->LevelNumber() == int(i + 1))
                editedRow = int(shown_.size());
            shown_.push_back(int(i + 1));
        }
    }
    // The name box follows the edited level, except while someone is typing in it.
    if (engine::InputField* name = nameInput.Get(); name && editor && !name->IsFocused())
        name->SetText(editor->Edited().name);
    if (engine::SceneObject* question = deleteQuestion.Get()) question->SetActive(false);
    UIListWrapper* list = wrapList.Get();
    if (!list) return;
    // An item size of zero means the wrapper has not been set up, so it gets Init; later calls
    // just change the count.
    if (list->ItemSize() > 0.f) {
        list->SetItemCount(RowCount());
    } else {
        list->Init(RowCount());
    }
    // editedRow is still -1 when the filter hides the edited level or it is a file of its own; the
    // scroll position is then left alone.
    if (editedRow >= 0) ScrollTo(editedRow);
}

void LevelList::ScrollTo(int row) {
    UIListWrapper* list = wrapList.Get();
    engine::ScrollRect* scroll = list ? list->scroll.Get() : nullptr;
    const engine::RectTransform* content = list ? list->content.Get() : nullptr;
    const engine::RectTransform* viewport = list ? list->viewport.Get() : nullptr;
    if (!scroll || !content || !viewport) return;
    // The height that does not fit in the view. Nothing can scroll when it is zero or less, and
    // the division below needs it positive.
    const float hidden = content->Size().y - viewport->Size().y;
    if (hidden <= 0.f) return;
    // The row in the middle of the view, as far as the list's ends allow.
    const float top = std::clamp(
        float(row) * list->ItemSize() - (viewport->Size().y - list->ItemSize()) / 2.f, 0.f, hidden);
    scroll->StopMovement();
    // Position 1 is the top. With rows 40 high, a view of 400 and content of 2000, row 20 gives
    // top = 800 - 180 = 620 and 1 - 620 / 1600 = 0.61. Row 2 gives -100, clamped to 0, so the list
    // stays at its top.
    scroll->SetVerticalNormalizedPosition(1.f - top / hidden);
    list->OnScrolled();
}

void LevelList::AskDelete() {
    const LevelEditor* editor = LevelEditor::Instance();
    engine::SceneObject* question = deleteQuestion.Get();
    if (!editor || !question) return;
    if (engine::Text* text = deleteQuestionText.Get()) text->SetText("Delete " + editor->Edited().name + "?");
    question->SetActive(true);
}

void LevelList::Answer(bool remove) {
    if (engine::SceneObject* question = deleteQuestion.Get()) question->SetActive(false);
    LevelEditor* editor = LevelEditor::Instance();
    if (remove && editor) editor->DeleteLevel();
    // Runs after either answer; a successful DeleteLevel has already made the catalogue forget its
    // list, so the rows are built from the new one.
    Refresh();
}

namespace {
bool Under(const engine::SceneObject& o) {
    const auto* rect = o.GetComponent<engine::RectTransform>();
    return rect && o.ActiveInHierarchy() &&
           rect->ScreenRect().Contains(engine::Engine::Current().input.MousePosition());
}
}  // namespace

bool LevelList::Hovered() const {
    return Under(Owner());
}

void LevelList::Update() {
    const float wheel = engine::Engine::Current().input.MouseScrollDelta().y;
    UIListWrapper* list = wrapList.Get();
    engine::ScrollRect* scroll = list ? list->scroll.Get() : nullptr;
    const engine::RectTransform* content = list ? list->content.Get() : nullptr;
    const engine::RectTransform* viewport = list ? list->viewport.Get() : nullptr;
    if (wheel == 0.f || !Hovered() || !scroll || !content || !viewport) return;
    const float hidden = content->Size().y - viewport->Size().y;
    if (hidden <= 0.f) return;
    scroll->StopMovement();
    // Rows are turned into a share of the hidden height: one turn with rows 40 high and 1600
    // hidden is 1.5 * 40 / 1600 = 0.0375.
    const float step = wheel * kWheelRows * list->ItemSize() / hidden;  // up the wheel: towards the top
    scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition() + step, 0.f, 1.f));
}

bool LevelList::CloseOnPressOutside() {
    const engine::Input& input = engine::Engine::Current().input;
    if (!Owner().ActiveSelf() || !input.GetMouseButtonDown(engine::MouseButton::Left) || Hovered())
        return false;
    // The toggle button closes the list itself; closing here would open it again on release.
    if (const engine::Button* toggle = toggleButton.Get(); toggle && Under(toggle->Owner())) return false;
    // Reached just on the frame the button goes down, so holding it and dragging in from outside
    // does not close the list later.
    Owner().SetActive(false);
    return true;
}

}  // namespace Orvo
