// The editor's pop-up list of levels: one row per level ("Level 7"), pooled by UIListWrapper; a
// row's click saves the level being edited and opens the row's level. A press outside the list
// closes it, except on the button that toggles it.
#pragma once

#include "editor/UIListWrapper.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace Orvo {

// One row.
class LevelItem : public engine::Component {
public:
    engine::Weak<engine::Text> text;
    engine::Weak<engine::Button> button;

    int Index() const { return index_; }  // the row's level number, from 1
    void SetRow(int row);                 // row counted from 0
    void Click();

    void Awake() override;

private:
    int index_ = 0;
    engine::Connection onClick_;
};

class LevelList : public engine::Component, public engine::PointerHoverHandler {
public:
    static constexpr int kRows = 100;

    engine::Weak<UIListWrapper> wrapList;
    engine::Weak<engine::Button> toggleButton;

    bool Hovered() const { return hovered_; }
    // The rows: 100, or one past the catalogue's end when it is longer, for a new level.
    static int RowCount();

    void OnItemVisible(engine::SceneObject& item, int index);
    void Start() override;
    void Update() override;
    void OnPointerEnter(const engine::PointerEvent&) override { hovered_ = true; }
    void OnPointerExit(const engine::PointerEvent&) override { hovered_ = false; }

private:
    bool hovered_ = false;
};

}  // namespace Orvo
