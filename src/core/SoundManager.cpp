/*
 * Plays sound effects through one audio source, taking clips from a cache that is filled from a
 * list at creation and by PlaySFX on a miss. Serialize runs before each use of the cache, so the
 * order of calls does not matter.
 */
#include "core/SoundManager.h"

#include "core/CoreHooks.h"

namespace Orvo {

void SoundManager::Awake() {
    std::vector<engine::AudioSource*> sources = Owner().GetComponents<engine::AudioSource>();
    // The indexes below need three sources; with two or fewer, three new ones are added and used
    // instead.
    if (sources.size() <= 2) {
        sources.clear();
        for (int i = 0; i < 3; ++i) sources.push_back(&Owner().AddComponent<engine::AudioSource>());
    }
    sfxAS = sources[0];
    musicAS = sources[1];
    fireAS = sources[2];

    Serialize();
    for (const std::string& name : list) {
        auto clip = LoadClip(name);
        if (!clip) {
            engine::Log::Error(resourceFolder + "/" + name + " not exist");
            break;
        }
        (*dict)[name] = std::move(clip);
    }
}

void SoundManager::Serialize() {
    if (!dict) dict.emplace();
}

std::shared_ptr<engine::AudioClip> SoundManager::LoadClip(const std::string& name) const {
    const std::string asset = resourceFolder + "/" + name;
    return engine::AudioClip::Exists(asset) ? engine::AudioClip::Load(asset) : nullptr;
}

void SoundManager::PlaySFX(const std::string& key, float pitch) {
    // An unset hook counts as sound on.
    if (const auto& sfxOn = CoreHooks::Current().sfxOn; sfxOn && !sfxOn()) return;
    engine::AudioSource* source = sfxAS.Get();
    if (!source) return;
    Serialize();
    auto cached = dict->find(key);
    if (cached == dict->end()) {
        auto clip = LoadClip(key);
        // A failed lookup is not cached, so the next request checks the asset again.
        if (!clip) {
            engine::Log::Error(engine::Format("Can not play {0}", key));
            return;
        }
        cached = dict->emplace(key, std::move(clip)).first;
    }
    // The source is shared, so without this the previous effect's pitch would carry over.
    source->SetPitch(pitch);
    source->PlayOneShot(cached->second);
}

}  // namespace Orvo
