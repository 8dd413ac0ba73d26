// The editor's pop-up list of levels: one row per level of the catalogue ("3. lv003"), the one
// being edited marked, and one "New level" row at the end; pooled by UIListWrapper, scrolled by
// dragging or with the wheel. A row's click saves the level being edited and opens the row's
// level. A press outside the list closes it (the editor lets that press do nothing else), except
// on the button that toggles it.
#pragma once

#include <string>

#include "editor/UIListWrapper.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvo {

// One row.
class LevelItem : public engine::Component {
public:
    engine::Weak<engine::Text> text;
    engine::Weak<engine::Button> button;

    int Index() const { return index_; }  // the row's level number, from 1
    // Row counted from 0, naming the level of `name` ("" for the new level's row); `edited`
    // marks it as the one being edited.
    void SetRow(int row, const std::string& name, bool edited);
    void Click();

    void Awake() override;

private:
    int index_ = 0;
    engine::Connection onClick_;
};

class LevelList : public engine::Component {
public:
    static constexpr float kWheelRows = 1.5f;  // rows scrolled by one turn of the wheel

    engine::Weak<UIListWrapper> wrapList;
    engine::Weak<engine::Button> toggleButton;

    // Whether the mouse is over the list (read from where it is, so that a press that moves the
    // mouse there counts at once).
    bool Hovered() const;
    // One row per level of the catalogue and one for a new level.
    static int RowCount();
    // Rows again from the catalogue as it is now, the list back at its top.
    void Refresh();
    // On a press outside the open list (not on its toggle button): closes it and returns true.
    bool CloseOnPressOutside();

    void OnItemVisible(engine::SceneObject& item, int index);
    void Start() override;
    void Update() override;
};

}  // namespace Orvo
