// Ogg Vorbis files to 16-bit samples (stb_vorbis, compiled in VorbisDecoder.cpp only).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// None when the file is missing or not Ogg Vorbis.
std::optional<DecodedSound> LoadVorbisFile(const std::filesystem::path& file);

}  // namespace engine
