/*
 * Drives an InputField the way a player would, with taps, characters and keys fed to the engine's
 * input and a frame stepped after them. The fixture records each text reported by onEndEdit, so
 * the tests can check both what the field holds and when an edit ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class InputBox : public UiFixture {
protected:
    InputBox() {
        field.textComponent = shown.AddComponent<Text>();
        ended = field.onEndEdit.Connect([this](const std::string& t) { edits.push_back(t); });
    }
    void Type(const std::u32string& text) {
        for (char32_t c : text) engine.input.OnChar(c);
        Step();
    }
    // Press and release fall in separate frames, so each call is a new key press. The parameter
    // type is qualified because plain Key would name this method here.
    void Key(engine::Key k) {
        engine.input.OnKey(k, true);
        Step();
        engine.input.OnKey(k, false);
        Step();
    }

    // Members are initialised in this order, before the constructor's body uses them: field needs
    // box, and shown is made as a child of box.
    SceneObject& box = Panel("Field", {540.f, 960.f}, {600.f, 120.f});
    InputField& field = box.AddComponent<InputField>();
    SceneObject& shown = Panel("Text", {300.f, 60.f}, {560.f, 100.f}, &box);
    std::vector<std::string> edits;
    Connection ended;
};

TEST_F(InputBox, TypingIntoTheSelectedFieldEndsWithEnter) {
    Type(U"ignored");  // not selected yet
    Tap({540.f, 960.f});
    EXPECT_TRUE(field.IsFocused());
    Type(U"Héllo");
    Key(Key::Backspace);
    EXPECT_EQ(field.GetText(), "Héll");
    Key(Key::Enter);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(edits, std::vector<std::string>{"Héll"});
    EXPECT_EQ(shown.GetComponent<Text>()->GetText(), "Héll");  // no caret once the edit ended
}

TEST_F(InputBox, FocusSelectsTheTextSoTypingReplacesItAndEscapeRestoresIt) {
    field.SetText("25");
    Tap({540.f, 960.f});
    EXPECT_TRUE(field.AllSelected());
    Type(U"5");
    EXPECT_EQ(field.GetText(), "5");  // replaced, not "255"
    Type(U"0");
    EXPECT_EQ(field.GetText(), "50");  // the selection was given up by the first character
    // Escape also ends the edit, so onEndEdit reports the restored text, not the "50" that was
    // typed.
    Key(Key::Escape);
    EXPECT_EQ(field.GetText(), "25");
    EXPECT_EQ(edits, std::vector<std::string>{"25"});

    Tap({540.f, 960.f});
    Key(Key::Backspace);  // clears the selected text
    EXPECT_EQ(field.GetText(), "");
    Type(U"7");
    Key(Key::Enter);
    EXPECT_EQ(edits.back(), "7");
}

TEST_F(InputBox, ATapElsewhereEndsTheEdit) {
    Tap({540.f, 960.f});
    Type(U"12");
    // The field spans y 900 to 1020, so this tap lands outside it.
    Tap({540.f, 300.f});
    EXPECT_EQ(edits, std::vector<std::string>{"12"});
}

TEST_F(InputBox, NumberFieldsTakeOnlyWhatCanBecomeANumber) {
    struct Case {
        ContentType type;
        std::u32string typed;
        std::string expected;
    };
    // A minus counts only at the start and only the first point is kept: "1.5.2-x" loses its
    // second point, the minus and the x.
    const Case cases[] = {
        {ContentType::IntegerNumber, U"-1a2.5", "-125"},
        {ContentType::DecimalNumber, U"1.5.2-x", "1.52"},
        {ContentType::Standard, U"a b!", "a b!"},
    };
    for (const Case& c : cases) {
        field.contentType = c.type;
        field.SetText("");
        Tap({540.f, 960.f});
        Type(c.typed);
        Key(Key::Enter);
        EXPECT_EQ(field.GetText(), c.expected);
    }
}

}  // namespace
