/*
 * Keeps the three switches in memory for quick reading and writes each change through to the
 * preference store at once. Awake loads them; where nothing is stored, music starts off while
 * sound effects and vibration start on.
 */
#include "data/Preference.h"

namespace Orvo {

bool ReadStoredBool(const char* key, bool fallback) {
    // The fallback goes in as 1 or 0, so it passes the same test as a stored value.
    return engine::PreferenceStore::Current().GetInt(key, fallback ? 1 : 0) > 0;
}

void WriteStoredBool(const char* key, bool value) {
    engine::PreferenceStore::Current().SetInt(key, value ? 1 : 0);
}

void Preference::Awake() {
    sfxOn = ReadStoredBool(OPTION_SFX, true);
    musicOn = ReadStoredBool(OPTION_MUSIC, false);
    vibrationOn = ReadStoredBool(OPTION_VIBRATION, true);
}

void Preference::SetSfxOn(bool on) {
    sfxOn = on;
    WriteStoredBool(OPTION_SFX, on);
}

void Preference::SetMusicOn(bool on) {
    musicOn = on;
    WriteStoredBool(OPTION_MUSIC, on);
}

void Preference::SetVibrationOn(bool on) {
    vibrationOn = on;
    WriteStoredBool(OPTION_VIBRATION, on);
}

}  // namespace Orvo
