/*
 * Uploads RGBA pixels into a GL texture that the object owns and deletes with itself, so creation
 * and destruction both need the GL context current.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/Log.h"

namespace engine {

Texture::Texture(int width, int height, const uint8_t* pixels, bool smooth) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // No mipmaps are uploaded, and GL's default minifying filter needs them, so it must be
    // replaced.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, bool smooth) {
    int w = 0, h = 0, channels = 0;
    // PNG rows come top first, but the constructor takes the bottom row first. The final 4 below
    // asks for RGBA whatever the file holds.
    stbi_set_flip_vertically_on_load(1);
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Error(Format("Image {0} could not be loaded: {1}", file.string(), stbi_failure_reason()));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h, pixels, smooth);
    // glTexImage2D has copied the pixels by now.
    stbi_image_free(pixels);
    return texture;
}

}  // namespace engine
