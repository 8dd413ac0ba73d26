// Plays the game's short sound effects by name from the "Sounds" assets, each clip loaded once
// and cached, unless the player switched sound effects off. The game plays no music.
//
//   SoundManager::Instance()->PlaySFX("coin", 1.f);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace Orvo {

class SoundManager : public Singleton<SoundManager> {
public:
    std::vector<std::string> list;  // clips to load at creation, set in the manager's scene

    void Awake() override;
    void PlaySFX(const std::string& key, float pitch = 1.f);
    // Makes the clip cache if it does not exist yet.
    void Serialize();
    const std::map<std::string, std::shared_ptr<engine::AudioClip>>& Dict() {
        Serialize();
        return *dict;
    }
    engine::AudioSource* EffectsSource() const { return sfxAS.Get(); }

private:
    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) const;

    engine::Weak<engine::AudioSource> sfxAS;
    engine::Weak<engine::AudioSource> musicAS;  // nothing plays on it
    engine::Weak<engine::AudioSource> fireAS;   // nothing plays on it
    std::string resourceFolder = "Sounds";
    std::optional<std::map<std::string, std::shared_ptr<engine::AudioClip>>> dict;
};

}  // namespace Orvo
