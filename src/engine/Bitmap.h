// RGBA pixels kept in memory, rows bottom first as GL samples them: the one picture type of the
// engine (sprites, the UI atlas, model textures). Drawing uploads it through the texture cache, so
// pictures load and lay out headless. Changing the pixels bumps the version and the next draw
// uploads again.
//
//   std::string error;
//   auto bitmap = Bitmap::LoadFile("assets/Sprites/egg.png", error);   // null, with why, if unreadable
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Bitmap {
public:
    Bitmap(int width, int height);  // transparent white
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static constexpr int kLargestSide = 4096;  // pixels: 64 MB decoded, the largest texture phones take

    // A PNG (or another format stb reads) from a file or from its bytes; null, with the reason in
    // `error`, when it is missing, not a picture, or larger than kLargestSide on a side.
    static std::shared_ptr<Bitmap> LoadFile(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<Bitmap> LoadFromMemory(std::span<const uint8_t> bytes, std::string& error);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2i Size() const { return {width_, height_}; }
    // Rows bottom first, 4 bytes per texel.
    uint8_t* Pixel(int x, int y) { return &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    }
    const uint8_t* Data() const { return pixels_.data(); }
    // Call after writing pixels.
    void Touch() { ++version_; }
    unsigned Version() const { return version_; }
    // Unique for the run, unlike the address, which a later bitmap may reuse.
    uint64_t Serial() const { return serial_; }

    // How its texture samples. Model surfaces tile and shrink smoothly into the distance; pictures
    // (UI, sprites) stop at their edges, so filtering never pulls in the opposite side.
    bool repeat = false;
    bool mipmaps = false;

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    unsigned version_ = 1;
    uint64_t serial_;
};

}  // namespace engine
