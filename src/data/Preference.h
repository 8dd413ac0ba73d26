// The player's switches: sound effects, music and vibration, kept in the preference store.
#pragma once

#include "core/Singleton.h"

namespace Orvo {

class Preference : public Singleton<Preference> {
public:
    static constexpr const char* OPTION_SFX = "OPTION_SFX";
    static constexpr const char* OPTION_MUSIC = "OPTION_MUSIC";
    static constexpr const char* OPTION_VIBRATION = "OPTION_VIBRATION";

    void Awake() override;

    bool SfxOn() const { return sfxOn; }
    void SetSfxOn(bool on);
    bool MusicOn() const { return musicOn; }
    void SetMusicOn(bool on);
    bool VibrationOn() const { return vibrationOn; }
    void SetVibrationOn(bool on);

private:
    bool sfxOn = true;
    bool musicOn = true;
    bool vibrationOn = true;
};

// Booleans live in the store as integers: 1 for true, 0 for false, anything above 0 reads as true.
bool ReadStoredBool(const char* key, bool fallback);
void WriteStoredBool(const char* key, bool value);

}  // namespace Orvo
