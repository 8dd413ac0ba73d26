/*
 * Creates bitmaps filled with transparent white and fills them from image files through stb_image,
 * taking each serial from one shared counter.
 */
#include "engine/ui/Bitmap.h"

#include <stb_image.h>

#include "engine/Log.h"

namespace engine {

namespace {
uint64_t g_nextSerial = 1;
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height) * 4), serial_(g_nextSerial++) {
    // The vector starts zeroed, so setting the three colour bytes leaves alpha at 0.
    for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
}

Bitmap::~Bitmap() = default;

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // Makes stb deliver the bottom row first, as Pixel() expects.
    stbi_set_flip_vertically_on_load_thread(1);
    uint8_t* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error(Format("Can not read the image {0}: {1}", file.string(), stbi_failure_reason()));
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(w, h);
    std::copy(data, data + size_t(w) * size_t(h) * 4, bitmap->pixels_.begin());
    stbi_image_free(data);
    return bitmap;
}

}  // namespace engine
