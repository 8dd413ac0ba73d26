// The textures of bitmaps for one GL context, shared by the 3D and the UI pass: a bitmap is
// uploaded when first drawn and again after it changed, and its texture is freed once nothing
// holds the bitmap any more. Make it after the window and before the passes that draw with it.
//
//   TextureCache textures;
//   RenderSystem renderer(engine, textures);
//   Connection ui = ConnectUiPass(engine, textures);
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Bitmap.h"

namespace engine {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `bitmap`, uploaded first if it is new or changed.
    GLuint TextureFor(const std::shared_ptr<const Bitmap>& bitmap);
    // Frees the textures whose bitmaps are gone.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<const Bitmap> source;
        GLuint id = 0;
        unsigned version = 0;
    };
    std::unordered_map<uint64_t, Entry> entries_;  // by bitmap serial
};

}  // namespace engine
