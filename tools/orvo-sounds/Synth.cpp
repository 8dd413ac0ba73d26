/*
 * Mixes tones and filtered noise into a float buffer and turns the result into a 16-bit mono WAV
 * file. Both Add methods sum onto what is already there, and drop whatever runs past the length
 * given to the constructor. Finish comes after them and scales the loudest sample to the wanted
 * peak, so gains matter relative to each other within one sound. It leaves the buffer unchanged
 * and returns the samples that WriteWav stores.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sounds {

namespace {
constexpr float kTwoPi = 6.2831853f;

float Oscillator(Wave w, float phase) {
    // Phase counts cycles, so its fraction is the place within the wave.
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return 4.f * std::abs(p - 0.5f) - 1.f;
        case Wave::Square:
            // Soft square: a few odd harmonics only, so it never buzzes.
            return (std::sin(kTwoPi * p) + std::sin(3 * kTwoPi * p) / 3.f + std::sin(5 * kTwoPi * p) / 5.f) *
                   0.8f;
        case Wave::Bell:
            return std::sin(kTwoPi * p) + 0.35f * std::sin(2 * kTwoPi * p) +
                   0.18f * std::sin(4.02f * kTwoPi * p);
    }
    return 0.f;
}

// Bytes go out in the machine's own order; WAV needs little-endian.
void Put32(std::ofstream& out, uint32_t v) {
    out.write(reinterpret_cast<const char*>(&v), 4);
}
void Put16(std::ofstream& out, uint16_t v) {
    out.write(reinterpret_cast<const char*>(&v), 2);
}
}  // namespace

float Note(int semitones) {
    // Twelve semitones double the frequency: 12 gives 880 Hz and -12 gives 220 Hz.
    return 440.f * std::pow(2.f, float(semitones) / 12.f);
}

void Synth::Add(const Tone& t) {
    const size_t first = size_t(t.start * kRate);
    const size_t count = size_t(t.length * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float time = float(i) / kRate;
        const float progress = time / t.length;
        // Both frequencies must be above zero. A sweep from 200 to 800 Hz passes 400 Hz halfway.
        float f = t.from * std::pow(t.to / t.from, progress);
        if (t.vibrato > 0.f) f *= std::pow(2.f, t.vibrato / 12.f * std::sin(kTwoPi * 6.f * time));
        // Summing small steps keeps the wave continuous while the pitch changes.
        phase += f / kRate;
        const float attack = t.attack > 0.f ? std::min(1.f, time / t.attack) : 1.f;
        const float release = std::min(1.f, (t.length - time) / 0.01f);  // no click at the end
        const float env = attack * std::exp(-t.decay * std::max(0.f, time - t.attack)) * release;
        samples_[first + i] += t.gain * env * Oscillator(t.wave, float(phase));
    }
}

void Synth::Add(const Noise& n) {
    const size_t first = size_t(n.start * kRate);
    const size_t count = size_t(n.length * kRate);
    const float lp = 1.f - std::exp(-kTwoPi * n.lowpass / kRate);
    const float hp = 1.f - std::exp(-kTwoPi * n.highpass / kRate);
    float low = 0.f, floor = 0.f;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        // The state carries over between bursts, so they differ within a sound, yet each run
        // repeats the same noise.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const float white = float(noiseState_ >> 8) / float(1 << 24) * 2.f - 1.f;
        low += lp * (white - low);
        // This slower follower tracks the low frequencies; subtracting it below makes the
        // high-pass.
        floor += hp * (low - floor);
        const float time = float(i) / kRate;
        const float release = std::min(1.f, (n.length - time) / 0.005f);
        samples_[first + i] +=
            n.gain * (low - floor) * std::exp(-n.decay * time) * std::min(1.f, time / 0.002f) * release;
    }
}

std::vector<int16_t> Synth::Finish(float peak) const {
    // The tiny start value avoids dividing by zero for a silent buffer.
    float max = 1e-6f;
    for (float s : samples_) max = std::max(max, std::abs(s));
    const float scale = peak / max;
    std::vector<int16_t> out(samples_.size());
    const size_t fade = size_t(0.005f * kRate);
    for (size_t i = 0; i < samples_.size(); ++i) {
        float s = samples_[i] * scale;
        // The fade covers 220 samples, and the last one is scaled by 1/220.
        if (i + fade > samples_.size()) s *= float(samples_.size() - i) / float(fade);
        out[i] = int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    }
    return out;
}

bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the file's first 8 bytes.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
    return bool(out);
}

}  // namespace sounds
