/*
 * Turns asset names and sound files into clips of 16-bit samples. Load checks the cache, resolves
 * the name on a miss and hands the file to LoadFile, which picks the decoder by extension: Ogg
 * files go to LoadVorbisFile, the rest to the WAV reader here. That reader pulls the whole file
 * into memory, walks its chunks and converts the samples one by one. A failed load is logged and
 * comes back as null, and each clip constructed takes the next serial from a shared counter.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/AssetLoader.h"
#include "engine/Log.h"
#include "engine/audio/VorbisDecoder.h"

namespace engine {

namespace {

uint64_t g_nextSerial = 1;

uint32_t Read32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Read16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Integer samples of 16 bits or more keep their top two bytes; the lower bytes are dropped, not
// rounded. The caller checks bits beforehand, since a value other than 8, 16 or 24 is read as four
// bytes.
int16_t ToSample(const unsigned char* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        std::memcpy(&f, p, 4);
        // Converting a float beyond the int16_t range is undefined, so NaN becomes silence and the
        // rest is held to -1..1 first.
        f = std::isnan(f) ? 0.f : std::clamp(f, -1.f, 1.f);
        return int16_t(f * 32767.f);
    }
    switch (bits) {
        case 8:
            // 8-bit WAV is unsigned with silence at 128: 128 gives 0, 255 gives 32512 and 0 gives
            // -32768.
            return int16_t((int(p[0]) - 128) << 8);
        case 16:
            return int16_t(Read16(p));
        case 24:
            return int16_t(Read16(p + 1));
        default:
            return int16_t(Read16(p + 2));
    }
}

std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    auto fail = [&](const char* why) {
        Log::Error(Format("Sound {0} is not a usable WAV file: {1}", file.string(), why));
        return nullptr;
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail("no RIFF/WAVE header");
    }
    int channels = 0, rate = 0, bits = 0, format = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const size_t size = Read32(chunk + 4);
        // A size larger than what is left is cut to the bytes present, so a truncated data chunk
        // still yields the samples it has.
        const size_t available = std::min(size, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            format = Read16(chunk + 8);
            channels = Read16(chunk + 10);
            rate = int(Read32(chunk + 12));
            bits = Read16(chunk + 22);
            // The sub-format sits at bytes 24 and 25 of the chunk body, so 26 bytes must be there.
            if (format == 0xFFFE && available >= 26)
                format = Read16(chunk + 32);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = available;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    const bool isFloat = format == 3;
    if (!data || channels < 1 || channels > 2 || rate <= 0)
        return fail("missing or odd format and data chunks");
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32)) {
        return fail("only PCM and 32-bit float samples are supported");
    }
    // Whole frames only: a sound whose last frame is cut short cannot be handed to the device.
    const size_t step = size_t(bits / 8);
    // Stereo 16-bit data of 11 bytes gives 11 / 4 = 2 frames, so 4 samples, and the last 3 bytes
    // are left out.
    std::vector<int16_t> samples(dataSize / (step * size_t(channels)) * size_t(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = ToSample(data + i * step, bits, isFloat);
    return std::make_shared<AudioClip>(name, channels, rate, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      channels_(channels),
      sampleRate_(sampleRate),
      samples_(std::move(samples)),
      serial_(g_nextSerial++) {}

float AudioClip::Length() const {
    return channels_ > 0 && sampleRate_ > 0 ? float(samples_.size()) / float(channels_ * sampleRate_) : 0.f;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    if (file.extension() == ".ogg") {
        auto decoded = LoadVorbisFile(file);
        if (!decoded) {
            Log::Error(Format("Sound {0} is not a readable Ogg Vorbis file", file.string()));
            return nullptr;
        }
        return std::make_shared<AudioClip>(name, decoded->channels, decoded->sampleRate,
                                           std::move(decoded->samples));
    }
    return LoadWav(file, name);
}

bool AudioClip::Exists(const std::string& assetName) {
    return AssetLoader::Current().Resolve(assetName, {".wav", ".ogg"}).has_value();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& assetName) {
    // Each name is looked up once a run: a missing sound played at every tap is reported once.
    auto& cache = AssetLoader::Current().Cache<AudioClip>();
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (const auto file = AssetLoader::Current().Resolve(assetName, {".wav", ".ogg"})) {
        clip = LoadFile(*file);
    } else {
        Log::Error(
            Format("Sound {0} not found under {1}", assetName, AssetLoader::Current().Root().string()));
    }
    // Null is stored as well, so after a failure the cached name keeps returning null even if the
    // file turns up later.
    cache[assetName] = clip;
    return clip;
}

}  // namespace engine
