/*
 * Keeps one OpenAL device, opened only when a sound needs it, with a fixed pool of voices. Play
 * opens it if necessary, picks a voice, attaches the clip's cached buffer and tags the voice with
 * its owner. The voice, owner and start lists run in parallel by index, and later calls find an
 * owner's sounds through the tag. While closed, the voice list is empty, so those calls do
 * nothing.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

AudioDevice::~AudioDevice() {
    Close();
}

void AudioDevice::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Close();
}

bool AudioDevice::Open() {
    if (context_) return true;
    // A failure is remembered, so later plays stay silent without retrying or logging again.
    if (!enabled_ || failed_) return false;
    auto* device = alcOpenDevice(nullptr);
    auto* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("No audio device could be opened; the game plays without sound");
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        failed_ = true;
        return false;
    }
    device_ = device;
    context_ = context;
    voices_.assign(kVoices, 0);
    alGenSources(kVoices, voices_.data());
    voiceOwners_.assign(kVoices, 0);
    voiceStarted_.assign(kVoices, 0);
    return true;
}

void AudioDevice::Close() {
    if (!context_) return;
    // Order matters: OpenAL refuses to delete a buffer still attached to a source, so the sources
    // go first, and the context must be gone before its device closes.
    for (unsigned v : voices_) alSourceStop(v);
    alDeleteSources(ALsizei(voices_.size()), voices_.data());
    for (auto& [serial, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    buffers_.clear();
    voices_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    context_ = device_ = nullptr;
}

unsigned AudioDevice::BufferFor(const AudioClip& clip) {
    auto it = buffers_.find(clip.Serial());
    if (it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples here, so the buffer does not depend on the clip staying alive. It
    // is kept until Close.
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Samples().data(),
                 ALsizei(clip.Samples().size() * sizeof(int16_t)), clip.SampleRate());
    buffers_[clip.Serial()] = buffer;
    return buffer;
}

void AudioDevice::Play(const AudioClip& clip, float pitch, float gain, uint64_t owner) {
    if (clip.Samples().empty() || !Open()) return;
    // A free voice, else the one that started longest ago.
    size_t chosen = 0;
    // The first voice not playing ends the search. If all are busy, the smallest start number
    // wins: 7, 5, 9 picks the second.
    for (size_t i = 0; i < voices_.size(); ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(voices_[i], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            chosen = i;
            break;
        }
        if (voiceStarted_[i] < voiceStarted_[chosen]) chosen = i;
    }
    const ALuint v = voices_[chosen];
    // A source's buffer cannot be changed while it plays or is paused.
    alSourceStop(v);
    alSourcei(v, AL_BUFFER, ALint(BufferFor(clip)));
    alSourcef(v, AL_PITCH, std::max(pitch, 0.01f));
    alSourcef(v, AL_GAIN, std::max(gain, 0.f));
    // Position zero relative to the listener keeps mono clips centred and at full gain.
    alSourcei(v, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcePlay(v);
    voiceOwners_[chosen] = owner;
    voiceStarted_[chosen] = ++plays_;
}

void AudioDevice::SetPitch(uint64_t owner, float pitch) {
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voiceOwners_[i] == owner) alSourcef(voices_[i], AL_PITCH, std::max(pitch, 0.01f));
    }
}

void AudioDevice::Stop(uint64_t owner) {
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voiceOwners_[i] == owner) {
            alSourceStop(voices_[i]);
            voiceOwners_[i] = 0;
        }
    }
}

int AudioDevice::PlayingCount(uint64_t owner) const {
    int n = 0;
    for (size_t i = 0; i < voices_.size(); ++i) {
        ALint state = AL_STOPPED;
        alGetSourcei(voices_[i], AL_SOURCE_STATE, &state);
        // Voices keep their tag after finishing, so the tag alone does not prove a sound is
        // playing.
        if (voiceOwners_[i] == owner && state == AL_PLAYING) ++n;
    }
    return n;
}

void AudioDevice::SetPaused(bool paused) {
    for (unsigned v : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(v, AL_SOURCE_STATE, &state);
        // Checking the state keeps finished voices from being started again on resume.
        if (paused && state == AL_PLAYING) alSourcePause(v);
        if (!paused && state == AL_PAUSED) alSourcePlay(v);
    }
}

}  // namespace engine
