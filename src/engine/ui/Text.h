// A label: UTF-8 text in a TrueType font, laid out in the element's rectangle with word
// wrapping, line spacing and one of nine alignments.
//
//   auto& label = obj.AddComponent<Text>();
//   label.SetText("LEVEL 5");
//   label.fontSize = 96;
//   label.alignment = TextAnchor::MiddleCenter;
#pragma once

#include <cstdint>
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
    void SetText(std::string text);

    // One laid-out line: its code points and its width in canvas units.
    struct Line {
        std::u32string codepoints;
        float width = 0.f;
    };
    // The lines the text breaks into at `width` canvas units (no limit when wrapping is off or
    // `width` is 0). Laid out again only when the text, font, size, wrapping or width changed
    // since the last call; valid until the next.
    const std::vector<Line>& Layout(float width) const;
    // Width and height of the text without wrapping, in canvas units.
    Vec2 PreferredSize() const;

    void Build(UiMesh& mesh, const UiElement& element) const override;

private:
    // One layout and what it was made from.
    struct LayoutCache {
        uint64_t textVersion = 0;  // 0: nothing laid out yet
        const Font* font = nullptr;
        float fontSize = 0.f;
        bool wrap = false;
        float width = 0.f;
        std::vector<Line> lines;
    };

    const Font* UsedFont() const;
    const std::vector<Line>& LayoutInto(LayoutCache& cache, float width) const;
    std::vector<Line> LayOut(const Font& font, float width) const;

    std::string text_;
    uint64_t textVersion_ = 1;       // counts the changes of text_
    mutable LayoutCache fitted_;     // at the element's width, for drawing
    mutable LayoutCache unwrapped_;  // at no width, for the preferred size
};

}  // namespace engine
