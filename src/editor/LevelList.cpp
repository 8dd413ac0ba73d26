#include "editor/LevelList.h"

#include <algorithm>

#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "level/AssetManager.h"

namespace Orvo {

void LevelItem::Awake() {
    if (engine::Button* b = button.Get()) onClick_ = b->onClick.Connect([this] { Click(); });
}

void LevelItem::SetRow(int row, const std::string& name, bool edited) {
    index_ = row + 1;
    const std::string label = name.empty() ? "New level" : std::to_string(index_) + ". " + name;
    Owner().SetName(name.empty() ? label : name);  // as scripts tap it: "lv003", "New level"
    if (engine::Text* t = text.Get()) t->SetText(edited ? label + "  (editing)" : label);
}

void LevelItem::Click() {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->Load(index_);
}

int LevelList::RowCount() {
    AssetManager* catalogue = AssetManager::Instance();
    return (catalogue ? catalogue->TotalLevel() : 0) + 1;
}

void LevelList::OnItemVisible(engine::SceneObject& item, int index) {
    auto* row = item.GetComponentInChildren<LevelItem>(true);
    if (!row) return;
    AssetManager* catalogue = AssetManager::Instance();
    const std::vector<std::string> none;
    const std::vector<std::string>& names = catalogue ? catalogue->LevelList() : none;
    const LevelEditor* editor = LevelEditor::Instance();
    const bool edited = editor && editor->Edited().file.empty() && editor->LevelNumber() == index + 1;
    row->SetRow(index, size_t(index) < names.size() ? names[size_t(index)] : "", edited);
}

void LevelList::Start() {
    UIListWrapper* list = wrapList.Get();
    if (!list) return;
    list->onItemVisible = [this](engine::SceneObject& item, int index) { OnItemVisible(item, index); };
    list->Init(RowCount());
}

void LevelList::Refresh() {
    if (UIListWrapper* list = wrapList.Get(); list && list->ItemSize() > 0.f) list->SetItemCount(RowCount());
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
    const float step = wheel * kWheelRows * list->ItemSize() / hidden;  // up the wheel: towards the top
    scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition() + step, 0.f, 1.f));
}

bool LevelList::CloseOnPressOutside() {
    const engine::Input& input = engine::Engine::Current().input;
    if (!Owner().ActiveSelf() || !input.GetMouseButtonDown(engine::MouseButton::Left) || Hovered())
        return false;
    // The toggle button closes the list itself; closing here would open it again on release.
    if (const engine::Button* toggle = toggleButton.Get(); toggle && Under(toggle->Owner())) return false;
    Owner().SetActive(false);
    return true;
}

}  // namespace Orvo
