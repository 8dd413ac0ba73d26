/*
 * Breaks text into lines and emits one quad per visible glyph. Line breaking works in the font's
 * bake units and scales only the finished widths; drawing then places the lines by the alignment,
 * from the top down with y pointing up. Layouts are kept in two caches, one for the width last
 * asked for and one for the unwrapped preferred size, so measuring and drawing do not displace
 * each other's result.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

float Advance(const Font& font, char32_t c, char32_t next) {
    const Glyph* g = font.Find(c);
    return (g ? g->advance : 0.f) + (next ? font.Kerning(c, next) : 0.f);
}

// The width of a line built up glyph by glyph: each glyph adds its advance with the kerning to
// the next once the next is known, so a word appended costs only its own glyphs.
class LineWidth {
public:
    explicit LineWidth(const Font& font) : font_(&font) {}
    void Add(char32_t c) {
        if (any_) sum_ += Advance(*font_, last_, c);
        last_ = c;
        any_ = true;
    }
    void Add(std::u32string_view s) {
        for (char32_t c : s) Add(c);
    }
    // The last glyph counts with its plain advance, as no next glyph is there to kern with.
    float Width() const { return any_ ? sum_ + Advance(*font_, last_, 0) : 0.f; }

private:
    const Font* font_;
    float sum_ = 0.f;  // every glyph's advance but the last
    char32_t last_ = 0;
    bool any_ = false;
};

// Column and Row rely on the anchors being numbered row by row, three to a row: value 5 gives
// column 2 and row 1, the middle right.
int Column(TextAnchor a) {
    return int(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return int(a) / 3;
}  // 0 top, 1 middle, 2 bottom

}  // namespace

const Font* Text::UsedFont() const {
    return font ? font.get() : Font::Default().get();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Lets the caches notice new text by comparing a number instead of the strings.
    ++textVersion_;
}

const std::vector<Text::Line>& Text::Layout(float width) const {
    return LayoutInto(fitted_, width);
}

const std::vector<Text::Line>& Text::LayoutInto(LayoutCache& cache, float width) const {
    const Font* f = UsedFont();
    // Every input of the layout is compared here because font, size and wrap can change without a
    // setter call. A new setting that affects line breaking must join both this test and the
    // stored key.
    if (cache.textVersion != textVersion_ || cache.font != f || cache.fontSize != fontSize ||
        cache.wrap != wrap || cache.width != width) {
        cache = {textVersion_, f, fontSize, wrap, width, f ? LayOut(*f, width) : std::vector<Line>()};
    }
    return cache.lines;
}

std::vector<Text::Line> Text::LayOut(const Font& f, float width) const {
    std::vector<Line> lines;
    const float scale = fontSize / Font::kBakeSize;
    // The limit is converted to bake units to match the glyph advances: at half the bake size, a
    // width of 200 allows 400 units. Without wrapping, or with no positive width, it is too large
    // to be reached.
    const float limit = wrap && width > 0.f ? width / scale : 1e30f;
    const std::u32string all = DecodeUtf8(text_);
    size_t start = 0;
    // The comparison includes the end, so empty text still gives one empty line and "a\n" gives
    // two. At the end, start becomes one past the size and the loop stops.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        const std::u32string_view paragraph(all.data() + start, end - start);
        // Greedy: take words while they fit; a word longer than the line gets a line of its own.
        std::u32string line;
        LineWidth lineWidth(f);
        size_t i = 0;
        while (i <= paragraph.size()) {
            size_t wordEnd = paragraph.find(U' ', i);
            if (wordEnd == std::u32string_view::npos) wordEnd = paragraph.size();
            const std::u32string_view word = paragraph.substr(i, wordEnd - i);
            // Measured on a copy, so the width of the current line survives if the word does not
            // fit. With a limit of 100, a line of 60 and a word that brings it to 110, the line is
            // stored at 60 and the word starts the next.
            LineWidth candidate = lineWidth;
            if (!line.empty()) candidate.Add(U' ');
            candidate.Add(word);
            // An empty line takes any word, however wide, so no empty line is put out before a
            // long word.
            if (!line.empty() && candidate.Width() > limit) {
                lines.push_back({line, lineWidth.Width() * scale});
                line = std::u32string(word);
                lineWidth = LineWidth(f);
                lineWidth.Add(word);
            } else {
                if (!line.empty()) line += U' ';
                line += word;
                lineWidth = candidate;
            }
            i = wordEnd + 1;
        }
        lines.push_back({line, lineWidth.Width() * scale});
        start = end + 1;
    }
    return lines;
}

Vec2 Text::PreferredSize() const {
    const Font* f = UsedFont();
    if (!f) return Vec2(0.f);
    float w = 0.f;
    // A width of 0 turns wrapping off, so only line feeds break the text and the widest line sets
    // the width.
    const auto& lines = LayoutInto(unwrapped_, 0.f);
    for (const Line& l : lines) w = std::max(w, l.width);
    const float lineHeight = f->LineHeight() * fontSize / Font::kBakeSize * lineSpacing;
    return {w, lineHeight * float(lines.size())};
}

void Text::Build(UiMesh& mesh, const UiElement& element) const {
    const Font* f = UsedFont();
    if (!f || text_.empty()) return;
    const UiRect rect = element.layout;
    const auto& lines = Layout(rect.Size().x);
    if (lines.empty()) return;
    const float scale = fontSize / Font::kBakeSize;
    const float lineHeight = f->LineHeight() * scale * lineSpacing;
    const float ascent = f->Ascent() * scale, descent = f->Descent() * scale;
    // The block spans from the first line's ascent to the last line's descent.
    const float blockHeight = lineHeight * float(lines.size() - 1) + ascent - descent;
    // In a rectangle from 0 to 100 with a block 60 high, the top lies at 100, 80 or 60 for top,
    // middle and bottom.
    float top = rect.max.y;
    if (Row(alignment) == 1) top = rect.Center().y + blockHeight * 0.5f;
    if (Row(alignment) == 2) top = rect.min.y + blockHeight;
    const Color c = DrawColor(element);
    float baseline = top - ascent;
    for (const Line& line : lines) {
        float x = rect.min.x;
        if (Column(alignment) == 1) x = rect.Center().x - line.width * 0.5f;
        if (Column(alignment) == 2) x = rect.max.x - line.width;
        const std::u32string& s = line.codepoints;
        for (size_t i = 0; i < s.size(); ++i) {
            // Glyphs without a picture, such as a space, add no quad, but x still moves on by
            // their advance below.
            if (const Glyph* g = f->Find(s[i]); g && g->texels.Size().x > 0.f) {
                const UiRect quad{Vec2(x, baseline) + g->box.min * scale,
                                  Vec2(x, baseline) + g->box.max * scale};
                mesh.AddQuad(element.matrix, quad, g->texels, f->Atlas(), c, true);
            }
            // The kerning here must match the one used for measuring, or centred and right-aligned
            // lines would drift from their place.
            x += Advance(*f, s[i], i + 1 < s.size() ? s[i + 1] : 0) * scale;
        }
        baseline -= lineHeight;
    }
}

}  // namespace engine
