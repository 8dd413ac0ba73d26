#include "engine/audio/VorbisDecoder.h"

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
}

// stb_vorbis loses a table on some malformed setups when it allocates on its own, so it decodes
// inside memory of ours, which goes whatever way it fails; a setup too large for it gets more.
std::optional<DecodedSound> LoadVorbisFile(const std::filesystem::path& file) {
    for (int size = kFirstArena; size <= kLargestArena; size *= 4) {
        std::vector<char> arena(static_cast<size_t>(size));
        const stb_vorbis_alloc alloc{arena.data(), size};
        int error = 0;
        stb_vorbis* vorbis = stb_vorbis_open_filename(file.string().c_str(), &error, &alloc);
        if (!vorbis && error == VORBIS_outofmem) continue;
        if (!vorbis) return std::nullopt;
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        DecodedSound sound{info.channels, int(info.sample_rate), {}};
        std::vector<short> frame(size_t(info.channels) * 4096);
        while (const int frames = stb_vorbis_get_frame_short_interleaved(vorbis, info.channels, frame.data(),
                                                                         int(frame.size()))) {
            sound.samples.insert(sound.samples.end(), frame.begin(), frame.begin() + frames * info.channels);
        }
        stb_vorbis_close(vorbis);
        if (sound.channels <= 0 || sound.sampleRate <= 0) return std::nullopt;
        return sound;
    }
    return std::nullopt;
}

}  // namespace engine
