// The player's progress for the run: coins, the selected and owned skins, the current level, the
// stars won per level. Loaded
// from the save file when first used; every change is written back once, in the next frame update.
// Coin and skin changes are announced on the event bus. When the save cannot be read or must not
// be written (see SaveSettings), the run plays on from what it could read, saves nothing, and has
// one message for the player.
//
//   Profile& profile = *Profile::Instance();
//   profile.SetCoinAmount(profile.CoinAmount() + 10);   // saved next frame, CoinAmountChanged queued
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Singleton.h"
#include "data/SaveSettings.h"
#include "data/ShopData.h"
#include "data/UserData.h"
#include "engine/Log.h"

namespace Orvo {

class Profile : public Singleton<Profile> {
public:
    static constexpr const char* SAVE_FILE = "/save.dat";  // after the data folder

    // Settings for the profiles loaded from now on (start-up, tests); the pass phrase is a secret.
    static void UseSaveSettings(SaveSettings settings);

    void Awake() override;
    // Saves if anything changed since the last save; after a failed save, not before the retry delay.
    void Update() override;
    // Going to the background saves a change at once: the game may never come back to its next frame.
    void OnApplicationPause(bool paused) override;

    // Told to the player once a run when a save (or the preferences) could not be written.
    static constexpr const char* kSaveFailedMessage = "Progress could not be saved: the game keeps trying.";

    // The wait before retrying a failed save doubles from the first to the longest.
    static constexpr double kFirstRetryDelay = 0.5, kLongestRetryDelay = 30.0;  // seconds

    int32_t CoinAmount() const { return data.nCoins; }
    void SetCoinAmount(int32_t coins);  // not clamped
    const std::string& CharacterSkinName() const { return data.characterSkin; }
    // Selects the skin without adding it to the owned ones; announces even an unchanged id.
    void SetCharacterSkinName(std::string id);
    void AddCharacterSkin(const std::string& id);
    // True when some owned id contains `id`. Containment, not equality: stored profiles were
    // judged this way, so an owned "Hen2" also owns "Hen".
    bool CharacterSkinOwned(std::string_view id) const;
    int32_t CharacterSkinAmount() const { return int32_t(data.characterSkins.size()); }
    int32_t CharacterPrice() const { return 30 * CharacterSkinAmount() + 90; }  // coins
    // The catalogue entry of the selected skin (the first entry for an unknown id); null only for an
    // empty catalogue.
    const Orvo::CharacterSkin* CharacterSkin() const { return characterSkin; }
    int32_t Level() const { return data.level; }
    void SetLevel(int32_t level);  // no announcement
    // The coins the complete screen pays for winning level `levelDone`: 20, and 5 more every ten
    // levels, up to 80.
    static int32_t LevelReward(int32_t levelDone);
    // An ordinary level was won: the level advances and its reward is owed, in one save, so that a
    // game closed before the complete screen pays it at the next start.
    void AdvanceLevel();
    // Pays the reward owed into the coins (announced as any coin change); returns what it paid.
    int32_t PayOwedReward();
    // The best stars won on the level of that name; 0 before it was won.
    int32_t Stars(const std::string& levelName) const;
    // Keeps `stars` for the level when they beat its best; no announcement.
    void RecordStars(const std::string& levelName, int32_t stars);
    int32_t TotalStars() const;
    const std::optional<DailyRecord>& Daily() const { return data.daily; }
    void SetDaily(DailyRecord daily);  // no announcement
    std::chrono::system_clock::time_point FirstOpenTime() const { return data.firstOpenTime; }

    const UserData& Data() const { return data; }
    bool Modifed() const { return modifed; }
    // The save file; empty when the engine has no data folder and the profile lives in memory only.
    const std::filesystem::path& SavePath() const { return savePath; }
    // Why nothing is saved this run; empty while saves are written.
    const std::string& NotSaving() const { return notSaving; }
    // The message for the player about it, given once; empty after that or when there is none.
    std::string TakeMessageToPlayer() { return std::exchange(messageToPlayer, {}); }

protected:
    // The game closes: a change not saved yet, even one waiting for its retry, is saved now.
    void OnShutdown() override;

private:
    void RefreshCharacterSkin();
    // A failed save (the profile's or the preferences') is told to the player, once a run.
    void TellOfFailedSave();
    // From now on nothing is saved; logs why and keeps `message` for the player.
    void NotSavingThisRun(const std::string& why, const std::string& message);
    void Save();

    UserData data;
    const Orvo::CharacterSkin* characterSkin = nullptr;  // owned by the catalogue
    bool modifed = false;
    std::string notSaving;
    std::string messageToPlayer;
    engine::RepeatedFailure saveFailure;
    bool toldOfFailedSave = false;
    double retryDelay = 0.0;    // seconds; 0 while saves succeed
    double nextSaveTime = 0.0;  // real time since start before which no save is tried
    std::filesystem::path savePath;
    SaveSettings settings;

    // The process's, not the run state's: the install's settings hold for every engine made after
    // they are given, as when a test makes the engine afresh to load the save it wrote.
    static inline SaveSettings nextSettings;
};

}  // namespace Orvo
