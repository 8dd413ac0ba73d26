// Fuzzes a sound file: the first byte picks Ogg Vorbis (odd) or WAV (even) for the rest, which
// either decodes to whole frames of samples or gives none.
#include "FuzzInput.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    fuzz::SilenceLog();
    const auto file = fuzz::WriteFile(bytes[0] & 1 ? "sound.ogg" : "sound.wav", bytes + 1, size - 1);
    if (const auto clip = engine::AudioClip::LoadFile(file)) {
        fuzz::Require(clip->Channels() > 0 && clip->SampleRate() > 0);
        fuzz::Require(clip->Samples().size() % size_t(clip->Channels()) == 0);
    }
    return 0;
}
