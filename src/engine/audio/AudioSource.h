// A component that plays sounds. One-shots overlap: a new one never cuts off those still
// sounding. Pitch and volume are properties of the source; changing the pitch also bends the
// source's sounds that are still playing.
//
//   auto& sfx = manager.AddComponent<AudioSource>();
//   sfx.SetPitch(1.2f);
//   sfx.PlayOneShot("Sounds/coin");
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();

    std::shared_ptr<AudioClip> clip;  // what Play() plays
    float volume = 1.f;               // 0..1
    bool mute = false;

    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

    void PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale = 1.f);
    // Loads (once) and plays the asset; a missing asset is logged by the loader.
    void PlayOneShot(const std::string& assetName, float volumeScale = 1.f);
    // Plays `clip`, stopping what this source played before.
    void Play();
    void Stop();
    // How many of this source's sounds are playing now (0 without a device).
    int PlayingCount() const;

    void OnDestroy() override { Stop(); }

private:
    float pitch_ = 1.f;
    uint64_t id_;
};

}  // namespace engine
