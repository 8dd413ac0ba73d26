/*
 * Edits a string from the frame's typed input while focused and mirrors it into the text
 * component. Selection drives focus: OnSelect opens an edit and OnDeselect closes it and reports
 * the text. Update changes the string before LateUpdate shows it with the caret.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Utf8.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
constexpr float kCaretBlink = 0.53f;  // seconds per half period
}

void InputField::SetText(std::string text) {
    // Update calls this on each focused frame, so equal text must not emit.
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Emit(text_);
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    caretTime_ = 0.f;
}

void InputField::OnDeselect() {
    // Without this check, deselecting an unfocused field would report an edit that never began.
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Emit(text_);
}

void InputField::EndEdit() {
    if (auto* system = EventSystem::Current(); system && system->Selected() == &Owner()) {
        system->SetSelected(nullptr);  // deselecting reports the end of the edit
    } else {
        OnDeselect();
    }
}

bool InputField::Accepts(const std::string& text, char32_t c) const {
    if (characterLimit > 0 && DecodeUtf8(text).size() >= size_t(characterLimit)) return false;
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            // A minus sign fits only at the front: "-5" passes, while the sign in "5-" is refused.
            return (c >= U'0' && c <= U'9') || (c == U'-' && text.empty());
        case ContentType::DecimalNumber:
            return (c >= U'0' && c <= U'9') || (c == U'-' && text.empty()) ||
                   (c == U'.' && text.find('.') == std::string::npos);
    }
    return false;
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        EndEdit();
        return;
    }
    const Engine& engine = Engine::Current();
    caretTime_ += engine.time.DeltaTime();
    // Working on a copy lets each character be checked against those before it, and listeners hear
    // one change per frame.
    std::string edited = text_;
    for (char32_t c : DecodeUtf8(engine.input.InputString())) {
        if (Accepts(edited, c)) AppendUtf8(edited, c);
    }
    if (engine.input.GetKeyDown(Key::Backspace)) PopBackUtf8(edited);
    SetText(std::move(edited));
    if (engine.input.GetKeyDown(Key::Enter) || engine.input.GetKeyDown(Key::Escape)) EndEdit();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* t = textComponent.Get()) {
        // The caret shows in the first half of each 1.06 s period: visible at 0.2 s, hidden at 0.6
        // s.
        const bool caret = focused_ && std::fmod(caretTime_, 2.f * kCaretBlink) < kCaretBlink;
        t->SetText(caret ? text_ + "|" : text_);
    }
    if (Text* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
