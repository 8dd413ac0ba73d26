/*
 * Keeps one GL texture per bitmap serial and uploads again when the bitmap's version differs from
 * the stored one. Entries hold bitmaps weakly, so the cache keeps none alive; Sweep frees textures
 * of expired bitmaps and the destructor frees the rest.
 */
#include "engine/render/TextureCache.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [serial, e] : entries_) glDeleteTextures(1, &e.id);
}

GLuint TextureCache::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    // A new serial gets an entry with id 0, which marks it as having no texture yet.
    Entry& e = entries_[bitmap->Serial()];
    if (e.id && e.version == bitmap->Version()) return e.id;
    if (!e.id) {
        e.source = bitmap;
        glGenTextures(1, &e.id);
    }
    // A changed bitmap is uploaded into the same texture, so its id stays the same.
    e.version = bitmap->Version();
    glBindTexture(GL_TEXTURE_2D, e.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->Width(), bitmap->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap->Data());
    if (bitmap->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    bitmap->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = bitmap->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return e.id;
}

void TextureCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) {
        const Entry& e = entry.second;
        if (!e.source.expired()) return false;
        glDeleteTextures(1, &e.id);
        return true;
    });
}

}  // namespace engine
