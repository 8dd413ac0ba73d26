// A single-line text box. A tap selects it and typing edits it; Enter, Escape or a tap elsewhere
// ends the edit, which reports the text through onEndEdit. Number fields take only what can
// still become a number.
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

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Accepts(const std::string& text, char32_t c) const;
    void EndEdit();

    std::string text_;
    bool focused_ = false;
    float caretTime_ = 0.f;
};

}  // namespace engine
