// A decoded sound: 16-bit samples in memory, loaded from WAV or Ogg Vorbis by asset name
// ("Sounds/tap" finds assets/Sounds/tap.wav or .ogg) and cached for the run.
//
//   if (auto clip = AudioClip::Load("Sounds/coin")) source.PlayOneShot(clip);
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);

    // The cached clip of an asset; null (logged with the name) when it is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& assetName);
    // Whether an asset of that name exists, without loading or logging anything.
    static bool Exists(const std::string& assetName);
    // Loads and decodes a .wav (PCM 8/16/24/32-bit or float) or .ogg file; null (logged) on failure.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& Samples() const { return samples_; }  // interleaved
    float Length() const;                                             // seconds
    // Unique for the run; the audio device keys its buffers by it.
    uint64_t Serial() const { return serial_; }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<int16_t> samples_;
    uint64_t serial_;
};

}  // namespace engine
