// A TrueType font baked with stb_truetype into signed-distance glyphs in the UI atlas, so text
// stays sharp at any size. Fonts load by asset name, once per run.
//
//   auto font = Font::Load("fonts/Comfortaa-Bold");   // null (logged) if missing or broken
//   const Glyph* g = font->Find(U'A');
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <stb_truetype.h>

#include "engine/Bitmap.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct Glyph {
    UiRect texels;        // area in the atlas
    UiRect box;           // quad relative to the pen on the baseline, in baked pixels (y up)
    float advance = 0.f;  // baked pixels
};

class Font {
public:
    static constexpr float kBakeSize = 48.f;  // pixels per em the glyphs are baked at
    static constexpr const char* kDefaultFont = "fonts/Comfortaa-Bold";

    static std::shared_ptr<Font> Load(const std::string& assetName);
    // The game's font; null (logged once) if it is missing.
    static std::shared_ptr<Font> Default();

    // The glyph of a code point, else the font's '?', else null.
    const Glyph* Find(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;  // baked pixels
    float Ascent() const { return ascent_; }             // baked pixels above the baseline
    float Descent() const { return descent_; }           // baked pixels below (negative)
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    const std::shared_ptr<Bitmap>& Atlas() const { return atlas_; }
    const std::string& Name() const { return name_; }

    Font(std::string name, std::vector<unsigned char> data);

private:
    bool Bake();

    std::string name_;
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    float scale_ = 1.f;
    float ascent_ = 0.f, descent_ = 0.f, lineGap_ = 0.f;
    std::map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Bitmap> atlas_;
};

}  // namespace engine
