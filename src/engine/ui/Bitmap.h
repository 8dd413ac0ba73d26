// RGBA pixels kept in memory; the UI pass uploads them to a texture when it draws them, so
// sprites and fonts load and lay out headless. Changing the pixels bumps the version and the next
// draw uploads again.
//
//   auto bitmap = Bitmap::LoadPng("assets/Sprites/egg.png");   // null (logged) if unreadable
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Bitmap {
public:
    Bitmap(int width, int height);  // transparent white
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static std::shared_ptr<Bitmap> LoadPng(const std::filesystem::path& file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2i Size() const { return {width_, height_}; }
    // Rows bottom first, 4 bytes per texel.
    uint8_t* Pixel(int x, int y) { return &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4]; }
    const uint8_t* Data() const { return pixels_.data(); }
    // Call after writing pixels.
    void Touch() { ++version_; }
    unsigned Version() const { return version_; }
    // Unique for the run, unlike the address, which a later bitmap may reuse.
    uint64_t Serial() const { return serial_; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    unsigned version_ = 1;
    uint64_t serial_;
};

}  // namespace engine
