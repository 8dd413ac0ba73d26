#include "engine/Bitmap.h"

#include <stb_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace {

std::atomic<uint64_t> g_nextSerial = 1;

// stb_image grows its buffer to the length a PNG chunk claims before it reads the chunk, so a few
// bytes could make it take gigabytes: every chunk must lie inside the file.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return true;  // no PNG
    for (size_t at = 8; at + 8 <= bytes.size();) {
        const size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 |
                              size_t(bytes[at + 2]) << 8 | size_t(bytes[at + 3]);
        if (length > bytes.size() - at - 8) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) break;
        at += length + 12;  // length, type, data, checksum
    }
    return true;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height) * 4), serial_(g_nextSerial++) {
    for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
}

Bitmap::~Bitmap() = default;

std::shared_ptr<Bitmap> Bitmap::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "can not open the file";
        return nullptr;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return LoadFromMemory(bytes, error);
}

// stb's vertical-flip switch is never set: it is shared by everything in the process that decodes
// (model files included), so the rows are turned here instead.
std::shared_ptr<Bitmap> Bitmap::LoadFromMemory(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        error = bytes.empty() ? "the file is empty" : "the file is too large";
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    // A few bytes can claim any size, and some formats are given all their memory before a pixel
    // is read: the claim is checked first.
    if (stbi_info_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels) &&
        (w > kLargestSide || h > kLargestSide)) {
        error =
            Format("{0} x {1} pixels is larger than a picture may be ({2} on a side)", w, h, kLargestSide);
        return nullptr;
    }
    if (!PngChunksFit(bytes)) {
        error = "not a picture: a PNG chunk runs past the end of the file";
        return nullptr;
    }
    stbi_uc* top = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!top) {
        error = std::string("not a picture: ") + stbi_failure_reason();
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(w, h);
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) std::memcpy(bitmap->Pixel(0, h - 1 - y), top + size_t(y) * row, row);
    stbi_image_free(top);
    return bitmap;
}

}  // namespace engine
