// A tiny additive synthesiser for the game's sound effects: tones with pitch sweeps and
// envelopes, filtered noise, mixed into one mono buffer and normalised.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace sounds {

constexpr int kRate = 44100;  // samples per second

enum class Wave { Sine, Triangle, Square, Bell };

struct Tone {
    float start = 0.f;    // seconds into the sound
    float length = 0.1f;  // seconds
    float from = 440.f;   // Hz at the start
    float to = 440.f;     // Hz at the end (exponential sweep)
    float gain = 1.f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;  // seconds
    float decay = 8.f;      // exponential decay rate per second after the attack
    float vibrato = 0.f;    // depth in semitones, at 6 Hz
};

struct Noise {
    float start = 0.f;
    float length = 0.05f;
    float gain = 0.5f;
    float lowpass = 4000.f;  // Hz
    float highpass = 200.f;  // Hz
    float decay = 30.f;
};

class Synth {
public:
    explicit Synth(float seconds) : samples_(size_t(seconds * kRate), 0.f) {}
    void Add(const Tone& t);
    void Add(const Noise& n);
    // Scales to `peak` (0..1), fades the last milliseconds to silence, and converts to 16 bits.
    std::vector<int16_t> Finish(float peak = 0.7f) const;

private:
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x1234567u;
};

// A note's frequency: semitones from A4 (440 Hz).
float Note(int semitonesFromA4);

bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples);

}  // namespace sounds
