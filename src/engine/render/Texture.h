// An RGBA texture on the GPU, from pixels or a PNG file. Null-safe: a texture that failed to load
// is invalid and draws as plain white.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Texture {
public:
    // `pixels` holds width * height RGBA8 texels, bottom row first.
    Texture(int width, int height, const uint8_t* pixels, bool smooth = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null (logged) when the file is missing or not an image.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, bool smooth = true);

    GLuint Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
