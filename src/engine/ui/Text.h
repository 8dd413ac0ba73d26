// A label: UTF-8 text in a TrueType font, laid out in the element's rectangle with word
// wrapping, line spacing and one of nine alignments.
//
//   auto& label = obj.AddComponent<Text>();
//   label.SetText("LEVEL 5");
//   label.fontSize = 96;
//   label.alignment = TextAnchor::MiddleCenter;
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    float fontSize = 48.f;  // canvas units per em
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines at spaces to fit the width
    float lineSpacing = 1.f;
    std::shared_ptr<Font> font;  // none: Font::Default()

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // One laid-out line: its code points and its width in canvas units.
    struct Line {
        std::u32string codepoints;
        float width = 0.f;
    };
    // The lines the text breaks into at `width` canvas units (no limit when wrapping is off or
    // `width` is 0).
    std::vector<Line> Layout(float width) const;
    // Width and height of the text without wrapping, in canvas units.
    Vec2 PreferredSize() const;

    void Build(UiMesh& mesh, const UiElement& element) const override;

private:
    const Font* UsedFont() const;

    std::string text_;
};

}  // namespace engine
