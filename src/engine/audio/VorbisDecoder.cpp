#include "engine/audio/VorbisDecoder.h"

#include <cstdlib>

// The one translation unit with stb_vorbis's code; it is C written for C compilers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine {

std::optional<DecodedSound> LoadVorbisFile(const std::filesystem::path& file) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &rate, &output);
    if (frames < 0 || !output) return std::nullopt;
    DecodedSound sound{channels, rate,
                       std::vector<int16_t>(output, output + size_t(frames) * size_t(channels))};
    std::free(output);
    return sound;
}

}  // namespace engine
