/*
 * Forwards a component's play, pitch and stop calls to the shared audio device, tagged with an id
 * unique to the source so that they reach only its own voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
// Starts at 1 because the device marks a voice without an owner with 0.
uint64_t g_nextSource = 1;
}

AudioSource::AudioSource() : id_(g_nextSource++) {}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (AudioDevice::Get().IsOpen()) AudioDevice::Get().SetPitch(id_, pitch);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale) {
    if (!sound || mute) return;
    // The volume is read only here, so changing it later leaves sounding voices as they are.
    AudioDevice::Get().Play(*sound, pitch_, volume * volumeScale, id_);
}

void AudioSource::PlayOneShot(const std::string& assetName, float volumeScale) {
    PlayOneShot(AudioClip::Load(assetName), volumeScale);
}

void AudioSource::Play() {
    Stop();
    PlayOneShot(clip);
}

void AudioSource::Stop() {
    if (AudioDevice::Get().IsOpen()) AudioDevice::Get().Stop(id_);
}

int AudioSource::PlayingCount() const {
    return AudioDevice::Get().IsOpen() ? AudioDevice::Get().PlayingCount(id_) : 0;
}

}  // namespace engine
