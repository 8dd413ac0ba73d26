/*
 * Fills and closes the pop-up level list. Start hands the pooled list a callback and the row
 * count; the callback renumbers a row each time it comes into view, and a click on the row loads
 * the number it then carries.
 */
#include "editor/LevelList.h"

#include <algorithm>

#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "level/AssetManager.h"

namespace Orvo {

void LevelItem::Awake() {
    if (engine::Button* b = button.Get()) onClick_ = b->onClick.Connect([this] { Click(); });
}

void LevelItem::SetRow(int row) {
    index_ = row + 1;
    // Pooled rows are reused, so the number is stored for Click as well as shown.
    if (engine::Text* t = text.Get()) t->SetText("Level " + std::to_string(index_));
}

void LevelItem::Click() {
    if (LevelEditor* editor = LevelEditor::Instance()) editor->Load(index_);
}

int LevelList::RowCount() {
    AssetManager* catalogue = AssetManager::Instance();
    // With 120 levels there are 121 rows, with 40 there are 100.
    return std::max(kRows, catalogue ? catalogue->TotalLevel() + 1 : 0);
}

void LevelList::OnItemVisible(engine::SceneObject& item, int index) {
    if (auto* row = item.GetComponentInChildren<LevelItem>(true)) row->SetRow(index);
}

void LevelList::Start() {
    UIListWrapper* list = wrapList.Get();
    if (!list) return;
    // Set before Init so that the first rows are numbered too.
    list->onItemVisible = [this](engine::SceneObject& item, int index) { OnItemVisible(item, index); };
    list->Init(RowCount());
}

void LevelList::Update() {
    const engine::Input& input = engine::Engine::Current().input;
    if (!input.GetMouseButtonDown(engine::MouseButton::Left) || hovered_) return;
    // The toggle button closes the list itself; closing here would open it again on release.
    const engine::EventSystem* events = engine::EventSystem::Current();
    // The press may land on the button's label, so children of the toggle count as the toggle.
    const engine::SceneObject* under = events ? events->HoveredObject(0) : nullptr;
    const engine::Button* toggle = toggleButton.Get();
    if (toggle && under && (under == &toggle->Owner() || under->IsChildOf(toggle->Owner()))) return;
    Owner().SetActive(false);
}

}  // namespace Orvo
