#include "engine/audio/VorbisDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

// The one translation unit with stb_vorbis's code; it is C written for C compilers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {

constexpr int kFirstArena = 256 << 10, kLargestArena = 16 << 20;  // bytes

// The file's first `count` Ogg packets, the last one cut short where the pages end or break off.
std::vector<std::vector<uint8_t>> FirstPackets(const std::vector<uint8_t>& bytes, size_t count) {
    std::vector<std::vector<uint8_t>> packets(1);
    size_t page = 0;
    while (page + 27 <= bytes.size() && std::memcmp(&bytes[page], "OggS", 4) == 0) {
        const size_t segments = bytes[page + 26];
        size_t data = page + 27 + segments;
        for (size_t s = 0; s < segments && data <= bytes.size(); ++s) {
            const size_t length = std::min<size_t>(bytes[page + 27 + s], bytes.size() - data);
            packets.back().insert(packets.back().end(), bytes.begin() + long(data),
                                  bytes.begin() + long(data + length));
            data += length;
            if (bytes[page + 27 + s] < 255) {  // the packet ends here
                if (packets.size() == count) return packets;
                packets.emplace_back();
            }
        }
        page = data;
    }
    return packets;
}

// stb_vorbis believes the lengths in the comment header (vendor text, number of comments, each
// comment's length): a few crafted bytes make it write before its buffer or read through a null
// list. Every length must fit in the header packet.
bool CommentHeaderFits(const std::vector<uint8_t>& header) {
    if (header.size() < 7 || header[0] != 3 || std::memcmp(&header[1], "vorbis", 6) != 0) return false;
    size_t at = 7;
    const auto length = [&](uint32_t& out) {
        if (header.size() - at < 4) return false;
        out = uint32_t(header[at]) | uint32_t(header[at + 1]) << 8 | uint32_t(header[at + 2]) << 16 |
              uint32_t(header[at + 3]) << 24;
        at += 4;
        return true;
    };
    uint32_t vendor = 0, comments = 0;
    if (!length(vendor) || vendor > header.size() - at) return false;
    at += vendor;
    if (!length(comments) || comments > (header.size() - at) / 4) return false;
    for (uint32_t i = 0; i < comments; ++i) {
        uint32_t comment = 0;
        if (!length(comment) || comment > header.size() - at) return false;
        at += comment;
    }
    return true;
}

// stb_vorbis's own conversion overflows on the wild values a damaged stream decodes to.
int16_t ToSample(float value) {
    if (std::isnan(value)) return 0;
    return int16_t(std::lround(std::clamp(value * 32768.f, -32768.f, 32767.f)));
}

}  // namespace

// stb_vorbis loses a table on some malformed setups when it allocates on its own, so it decodes
// inside memory of ours, which goes whatever way it fails. The arena always holds the comments,
// whose list stb_vorbis cannot undo when it runs out of room; a larger setup gets more.
std::optional<DecodedSound> LoadVorbisFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto packets = FirstPackets(bytes, 2);
    if (packets.size() < 2 || packets[1].size() > size_t(kLargestArena) || !CommentHeaderFits(packets[1]) ||
        bytes.size() > size_t(INT32_MAX)) {
        return std::nullopt;
    }
    const size_t commentRoom = 6 * packets[1].size();  // a list entry and a rounded-up text per 4 bytes
    for (size_t size = kFirstArena + commentRoom; size <= kLargestArena + commentRoom; size *= 4) {
        std::vector<char> arena(size);
        const stb_vorbis_alloc alloc{arena.data(), int(size)};
        int error = 0;
        stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, &alloc);
        if (!vorbis && error == VORBIS_outofmem) continue;
        if (!vorbis) return std::nullopt;
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        DecodedSound sound{info.channels, int(info.sample_rate), {}};
        float** channels = nullptr;
        while (const int frames = stb_vorbis_get_frame_float(vorbis, nullptr, &channels)) {
            for (int i = 0; i < frames; ++i) {
                for (int c = 0; c < info.channels; ++c) sound.samples.push_back(ToSample(channels[c][i]));
            }
        }
        stb_vorbis_close(vorbis);
        if (sound.channels <= 0 || sound.sampleRate <= 0) return std::nullopt;
        return sound;
    }
    return std::nullopt;
}

}  // namespace engine
