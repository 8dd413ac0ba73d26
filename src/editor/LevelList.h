// The editor's pop-up list of levels: one row per level of the catalogue ("3. lv003"), the one
// being edited marked, and one "New level" row at the end; pooled by UIListWrapper, scrolled by
// dragging or with the wheel, opened at the edited level and narrowed to the names holding what
// is typed in its filter box. A row's click saves the level being edited and opens the row's
// level. Under the rows, the edited level's file is duplicated, renamed, deleted (after a
// question) or moved up and down the list. A press outside the list closes it (the editor lets
// that press do nothing else), except on the button that toggles it.
#pragma once

#include <string>
#include <vector>

#include "editor/UIListWrapper.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Orvo {

// One row.
class LevelItem : public engine::Component {
public:
    engine::Weak<engine::Text> text;
    engine::Weak<engine::Button> button;

    int Index() const { return index_; }  // the row's level number, from 1
    // The row of level `number`, named `name` ("" for the new level's row); `edited` marks it
    // as the one being edited.
    void SetRow(int number, const std::string& name, bool edited);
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
    engine::Weak<engine::InputField> filterInput;
    engine::Weak<engine::InputField> nameInput;        // the new name for renameButton
    engine::Weak<engine::SceneObject> deleteQuestion;  // "Delete lv003?" with its two answers
    engine::Weak<engine::Text> deleteQuestionText;

    // Whether the mouse is over the list (read from where it is, so that a press that moves the
    // mouse there counts at once).
    bool Hovered() const;
    // One row per level of the catalogue the filter lets through, and one for a new level.
    int RowCount() const { return int(shown_.size()) + 1; }
    // Rows again from the catalogue as it is now, scrolled to the edited level.
    void Refresh();
    void SetFilter(const std::string& text);
    // Asks before deleteButton deletes; the answer's buttons call Delete or hide the question.
    void AskDelete();
    void Answer(bool remove);
    // On a press outside the open list (not on its toggle button): closes it and returns true.
    bool CloseOnPressOutside();

    void OnItemVisible(engine::SceneObject& item, int index);
    void Start() override;
    void Update() override;

private:
    void ScrollTo(int row);

    std::string filter_;
    std::vector<int> shown_;  // the level numbers of the rows, in order
};

}  // namespace Orvo
