/*
 * Turns a font file into distance-field glyphs in the shared UI atlas. Load resolves the name,
 * returns an earlier bake of the same file if there is one, and otherwise reads the bytes and
 * calls Bake, which fills the glyph map and the line metrics. Find answers from that map, while
 * Kerning asks stb again and applies the same scale. Metrics and advances are held at kBakeSize.
 */
#include "engine/ui/Font.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/AssetLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

namespace {

constexpr int kPadding = 6;  // texels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;
// Drops the value from 128 at the outline to 0 at 6 texels outside: 128 / 6 is about 21.3 per
// texel, so 3 texels out reads 64.
constexpr float kDistanceScale = float(kOnEdge) / float(kPadding);

// Latin text, with the typographic extras a game's copy tends to use.
std::vector<char32_t> BakedCodepoints() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (char32_t c = 160; c < 256; ++c) cps.push_back(c);
    for (char32_t c : {U'\u2026', U'\u2022', U'\u20AC', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2013',
                       U'\u2014'}) {
        cps.push_back(c);
    }
    return cps;
}

}  // namespace

Font::Font(std::string name, std::vector<unsigned char> data)
    : name_(std::move(name)), data_(std::move(data)) {}

std::shared_ptr<Font> Font::Load(const std::string& assetName) {
    const auto file = AssetLoader::Current().Resolve(assetName, {".ttf", ".otf", ""});
    if (!file) {
        Log::Error(Format("Font {0} not found under {1}", assetName, AssetLoader::Current().Root().string()));
        return nullptr;
    }
    // Baked once a process, as long as the atlas its glyphs hold their place in: baked again for
    // every engine of a process (benchmarks, tools), a font would fill the atlas after a few.
    static std::map<std::string, std::shared_ptr<Font>> baked;
    std::error_code ec;
    // The key is the canonical path, so different names for one file share a bake; if that can't
    // be worked out, the resolved path serves.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(*file, ec);
    // A failed bake leaves this slot null, so the next Load of the file tries again.
    auto& slot = baked[(ec ? *file : canonical).string()];
    if (slot) return slot;
    std::ifstream in(*file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto font = std::make_shared<Font>(assetName, std::move(bytes));
    if (!font->Bake()) {
        Log::Error(Format("Font {0} ({1}) is not a readable TrueType font", assetName, file->string()));
        return nullptr;
    }
    slot = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Tried once a run: a missing font is reported once, not for every text.
    struct DefaultFont {
        std::shared_ptr<Font> font;
        bool tried = false;
    };
    DefaultFont& slot = Engine::Current().state.Get<DefaultFont>();
    if (!slot.tried) {
        slot.tried = true;
        slot.font = Load(kDefaultFont);
    }
    return slot.font;
}

bool Font::Bake() {
    // stb keeps a pointer into data_, so the bytes must stay put as long as info_ is used.
    if (data_.empty() ||
        !stbtt_InitFont(&info_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
        return false;
    }
    scale_ = stbtt_ScaleForMappingEmToPixels(&info_, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    ascent_ = float(ascent) * scale_;
    descent_ = float(descent) * scale_;
    lineGap_ = float(gap) * scale_;
    UiAtlas& atlas = UiAtlas::Shared();
    atlas_ = atlas.SharedBitmap();
    Bitmap& pixels = atlas.Pixels();
    for (char32_t cp : BakedCodepoints()) {
        const int index = stbtt_FindGlyphIndex(&info_, int(cp));
        // Index 0 means the font lacks the character; leaving it out lets Find() fall back to '?'.
        // The space is kept for its advance.
        if (index == 0 && cp != U' ') continue;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info_, index, &advance, &bearing);
        Glyph g;
        g.advance = float(advance) * scale_;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf =
            stbtt_GetGlyphSDF(&info_, scale_, index, kPadding, kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
        if (sdf) {
            // Without a place in the atlas, or without an outline as for a space, the glyph still
            // goes into the map with its advance.
            if (auto place = atlas.Allocate({w, h})) {
                // stb writes rows top first; the atlas keeps them bottom first.
                for (int y = 0; y < h; ++y) {
                    // With h = 20, row 0 lands on place->y + 19. Writing alpha alone leaves the
                    // colour as it was.
                    for (int x = 0; x < w; ++x)
                        pixels.Pixel(place->x + x, place->y + (h - 1 - y))[3] = sdf[y * w + x];
                }
                g.texels = {Vec2(*place), Vec2(*place + Vec2i(w, h))};
                // stb counts y downwards from the baseline: yoff = -30 and h = 36 give a bottom of
                // -6 and a top of 30.
                g.box = {{float(xoff), float(-(yoff + h))}, {float(xoff + w), float(-yoff)}};
            }
            stbtt_FreeSDF(sdf, nullptr);
        }
        glyphs_[cp] = g;
    }
    pixels.Touch();
    return !glyphs_.empty();
}

const Glyph* Font::Find(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    if (it == glyphs_.end()) it = glyphs_.find(U'?');
    return it == glyphs_.end() ? nullptr : &it->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return float(stbtt_GetCodepointKernAdvance(&info_, int(left), int(right))) * scale_;
}

}  // namespace engine
