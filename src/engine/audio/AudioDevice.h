// The program's one OpenAL device: a pool of voices that one-shots play on, and the buffers of
// the clips played so far. It is off until a backend with a window or a page turns it on, so
// headless runs and tools open no device at all; once on, it opens on the first play, and
// without a sound device the game stays silent and says so once.
//
//   AudioDevice::Get().Play(*clip, 1.2f, 0.8f, sourceId);
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    static constexpr int kVoices = 32;  // sounds that can overlap

    static AudioDevice& Get();
    ~AudioDevice();

    // Off (the default): never opens a device and plays nothing, without a warning.
    void SetEnabled(bool enabled);
    // Opens the device unless that failed before; false means silence.
    bool Open();
    bool IsOpen() const { return context_ != nullptr; }
    // Stops everything and closes the device (file output is complete after this); the next
    // play opens it again.
    void Close();

    // Plays `clip` once on a free voice (the oldest one if all are busy), tagged with `owner`.
    void Play(const AudioClip& clip, float pitch, float gain, uint64_t owner);
    // Changes the pitch of the owner's voices that are still sounding.
    void SetPitch(uint64_t owner, float pitch);
    void Stop(uint64_t owner);
    int PlayingCount(uint64_t owner) const;
    // Holds every sound where it is (the application went to the background), or plays on.
    void SetPaused(bool paused);

private:
    AudioDevice() = default;
    unsigned BufferFor(const AudioClip& clip);

    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    bool enabled_ = false;
    bool failed_ = false;
    std::vector<unsigned> voices_;
    std::vector<uint64_t> voiceOwners_;
    std::vector<uint64_t> voiceStarted_;
    uint64_t plays_ = 0;
    std::map<uint64_t, unsigned> buffers_;  // by clip serial
};

}  // namespace engine
