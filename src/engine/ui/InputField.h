// A single-line text box. A tap focuses it with all its text selected, so that typing replaces
// the text (Backspace clears it) until the selection is given up; Enter or a tap elsewhere ends
// the edit, Escape ends it with the text it had when focused; either way the edit is reported
// through onEndEdit. Number fields take only what can still become a number.
//
//   field.contentType = ContentType::IntegerNumber;
//   field.onEndEdit.Connect([this](const std::string& text) { OnEggCountEdited(text); });
#pragma once

#include <string>

#include "engine/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable, public SelectHandler {
public:
    Weak<Text> textComponent;  // shows the text and the caret
    Weak<Text> placeholder;    // shown while the text is empty and not being edited
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0: no limit
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    // True while the whole text is selected: the next character typed replaces it.
    bool AllSelected() const { return focused_ && allSelected_; }

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Accepts(const std::string& text, char32_t c) const;
    void EndEdit();

    std::string text_;
    std::string before_;  // the text when the edit began, which Escape restores
    bool focused_ = false;
    bool allSelected_ = false;
    float caretTime_ = 0.f;
};

}  // namespace engine
