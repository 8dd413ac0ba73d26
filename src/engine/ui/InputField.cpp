/*
 * Runs the edit of a text box from selection to deselection. Gaining the selection starts an edit
 * and remembers the text; each frame then feeds typed characters through a filter into a working
 * copy, which is stored in one step. Enter, Escape and losing interactability end the edit through
 * the event system, whose deselect call comes back here to report the final text.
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
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.Emit(text_);
}

void InputField::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    allSelected_ = true;
    before_ = text_;
    caretTime_ = 0.f;
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the signal, so a listener that ends the edit again returns at the guard above
    // and nothing is reported twice.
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

// Judges one character against the text it would be appended to. A minus passes only as the first
// character and a point only once, so "-1.5" can be typed but "1-" cannot.
bool InputField::Accepts(const std::string& text, char32_t c) const {
    if (characterLimit > 0 && DecodeUtf8(text).size() >= size_t(characterLimit)) return false;
    switch (contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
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
    if (engine.input.GetKeyDown(Key::Escape)) {
        // Restored before the edit ends, so onEndEdit carries the old text.
        SetText(before_);
        EndEdit();
        return;
    }
    std::string edited = text_;
    for (char32_t c : DecodeUtf8(engine.input.InputString())) {
        // Tested against an empty text because the character will replace everything; a field
        // already at its limit can thus be overtyped, while a rejected character leaves the
        // selection alone.
        if (allSelected_ && Accepts("", c)) {
            edited.clear();
            allSelected_ = false;
        }
        if (Accepts(edited, c)) AppendUtf8(edited, c);
    }
    if (engine.input.GetKeyDown(Key::Backspace)) {
        if (allSelected_) edited.clear();
        PopBackUtf8(edited);
        allSelected_ = false;
    }
    SetText(std::move(edited));
    // Comes after the text is stored, so characters typed in the same frame are part of the
    // reported result.
    if (engine.input.GetKeyDown(Key::Enter)) EndEdit();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* t = textComponent.Get()) {
        // The caret shows for the first 0.53 of each 1.06 seconds, starting visible since
        // selecting resets the time.
        const bool caret = focused_ && std::fmod(caretTime_, 2.f * kCaretBlink) < kCaretBlink;
        // The selected text is shown in brackets, as the one thing typing will replace.
        const std::string shown = AllSelected() && !text_.empty() ? "[" + text_ + "]" : text_;
        t->SetText(caret ? shown + "|" : shown);
    }
    if (Text* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
