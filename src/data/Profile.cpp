/*
 * Keeps the player's record in memory and writes it to the save file. Awake loads or creates the
 * record, resolves the skin and pays any reward still owed. The setters change the record and
 * raise modifed; Update then saves it, while pausing and shutdown save without waiting for a retry
 * time. When notSaving holds a reason, the game plays on in memory and Save writes nothing.
 */
#include "data/Profile.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/CoreHooks.h"
#include "core/EventManager.h"
#include "data/Counters.h"
#include "data/SaveFile.h"
#include "data/ShopManager.h"
#include "engine/Log.h"

namespace Orvo {

// Must run before Awake, which copies these settings once.
void Profile::UseSaveSettings(SaveSettings settings) {
    nextSettings = std::move(settings);
}

void Profile::Awake() {
    settings = nextSettings;
    const std::filesystem::path& folder = engine::Engine::Current().DataFolder();
    // Without a data folder savePath stays empty and progress lives in memory only.
    if (!folder.empty()) savePath = folder.string() + SAVE_FILE;

    const ShopManager* shop = ShopManager::Instance();
    std::optional<std::string_view> firstSkin;
    if (shop && !shop->CharacterSkins().empty()) firstSkin = shop->CharacterSkins().front().id;

    // 1.-5. Read, decrypt and parse the file, or start a new record; then repair level and skins.
    const auto now = std::chrono::system_clock::now();
    LoadedUserData loaded;
    // Without the pass phrase the file is not even opened; the run plays on a new record.
    if (!settings.passPhraseUnknown.empty()) {
        loaded = NewUserData(firstSkin, now);
        NotSavingThisRun(settings.passPhraseUnknown, "Settings could not be read: progress is not saved.");
    } else {
        // A read-only run must not move a damaged file aside either.
        const DamagedSave damaged =
            settings.readOnly.empty() ? DamagedSave::KeepAside : DamagedSave::LeaveAlone;
        loaded = LoadUserData(savePath, settings.passPhrase, firstSkin, now, damaged);
        if (!loaded.unreadable.empty()) {
            NotSavingThisRun(loaded.unreadable, "Saved progress could not be read: nothing is saved.");
        } else if (!settings.readOnly.empty()) {
            NotSavingThisRun(settings.readOnly, settings.readOnlyMessage);
        }
    }
    data = std::move(loaded.data);
    // Assigned before the owed reward is paid, or it would overwrite the mark that the payment
    // sets.
    modifed = loaded.modifed;
    // 6. An id the catalogue does not know shows its first skin.
    RefreshCharacterSkin();
    // The last run closed between a win and its complete screen.
    if (data.owedReward > 0) PayOwedReward();
}

void Profile::NotSavingThisRun(const std::string& why, const std::string& message) {
    if (savePath.empty()) return;
    notSaving = why;
    messageToPlayer = message;
    engine::Log::Warning("Progress is not saved this run: " + why);
}

void Profile::Update() {
    // Several changes within a frame cost one write. nextSaveTime lies ahead only after a failed
    // write.
    if (modifed && engine::Engine::Current().time.RealtimeSinceStartup() >= nextSaveTime) Save();
    if (engine::Engine::Current().prefs.WriteFailing()) TellOfFailedSave();
}

void Profile::OnApplicationPause(bool paused) {
    if (paused && modifed) Save();
}

void Profile::OnShutdown() {
    if (modifed) Save();
}

void Profile::TellOfFailedSave() {
    // The player is told once per run, and not at all when saving was already ruled out at the
    // start.
    if (toldOfFailedSave || !notSaving.empty()) return;
    toldOfFailedSave = true;
    if (const auto& showToast = CoreHooks::Current().showToast) showToast(kSaveFailedMessage);
}

void Profile::SetCoinAmount(int32_t coins) {
    data.nCoins = coins;
    // The new amount is already stored, so a listener that asks for it gets the new value.
    if (EventManager* bus = EventManager::Instance()) bus->Annouce(EventType::CoinAmountChanged);
    modifed = true;
}

void Profile::SetCharacterSkinName(std::string id) {
    data.characterSkin = std::move(id);
    // Refreshed before the announcement, so that listeners don't find the previous skin.
    RefreshCharacterSkin();
    if (EventManager* bus = EventManager::Instance()) bus->Annouce(EventType::CharacterSkinChanged);
    modifed = true;
}

void Profile::AddCharacterSkin(const std::string& id) {
    if (CharacterSkinOwned(id)) return;
    data.characterSkins.push_back(id);
    modifed = true;
}

bool Profile::CharacterSkinOwned(std::string_view id) const {
    return std::any_of(data.characterSkins.begin(), data.characterSkins.end(),
                       [&](const std::string& owned) { return owned.find(id) != std::string::npos; });
}

void Profile::SetLevel(int32_t level) {
    data.level = level;
    modifed = true;
}

int32_t Profile::LevelReward(int32_t levelDone) {
    // Level 37 has 3 full tens and pays 20 + 15 = 35. From level 120 on the reward stays at 80,
    // and a negative level pays 20.
    const int32_t tens = int32_t(std::floor(float(std::max(levelDone, 0)) / 10.f));
    return 20 + std::clamp(5 * tens, 0, 60);
}

void Profile::AdvanceLevel() {
    // Computed before the level goes up, since the reward is for the level just finished. As it is
    // part of the record, it can outlast a closed game once saved.
    data.owedReward = SaturatingAdd(data.owedReward, LevelReward(data.level));
    data.level = SaturatingAdd(data.level, 1);
    modifed = true;
}

int32_t Profile::PayOwedReward() {
    // The debt is cleared before the coins change, so a second call pays nothing.
    const int32_t owed = std::exchange(data.owedReward, 0);
    if (owed > 0) SetCoinAmount(SaturatingAdd(CoinAmount(), owed));
    return owed;
}

int32_t Profile::Stars(const std::string& levelName) const {
    const auto found = data.stars.find(levelName);
    return found == data.stars.end() ? 0 : found->second;
}

void Profile::RecordStars(const std::string& levelName, int32_t stars) {
    // Only a better result is kept; 0 stars for a new level adds no entry.
    if (stars <= Stars(levelName)) return;
    data.stars[levelName] = stars;
    modifed = true;
}

int32_t Profile::TotalStars() const {
    int32_t total = 0;
    for (const auto& [level, stars] : data.stars) total += stars;
    return total;
}

void Profile::SetDaily(DailyRecord daily) {
    data.daily = std::move(daily);
    modifed = true;
}

void Profile::RefreshCharacterSkin() {
    const ShopManager* shop = ShopManager::Instance();
    // A null pointer here means there is no shop to ask or it returned no skin.
    characterSkin = shop ? shop->GetCharacterSkin(data.characterSkin) : nullptr;
}

// A failed write keeps the change pending, so it is tried again instead of being lost until some
// later change; a full disk is not hammered every frame, the retries come ever later. The reason
// is logged once per run of failures.
void Profile::Save() {
    if (savePath.empty() || !notSaving.empty()) {
        // Drops the mark, or Update would call Save again every frame.
        modifed = false;
        return;
    }
    if (const auto problem = SaveFile::Write(savePath, data.ToJson(), settings.passPhrase)) {
        saveFailure.Failed(engine::LogLevel::Warning, "Profile not saved, will retry: " + *problem);
        TellOfFailedSave();
        // The delay starts at 0, so the clamp lifts the first wait to kFirstRetryDelay; each
        // further failure doubles it up to kLongestRetryDelay.
        retryDelay = std::clamp(retryDelay * 2, kFirstRetryDelay, kLongestRetryDelay);
        nextSaveTime = engine::Engine::Current().time.RealtimeSinceStartup() + retryDelay;
        return;
    }
    saveFailure.Cleared("Profile saved again");
    modifed = false;
    retryDelay = 0.0;
    nextSaveTime = 0.0;
}

}  // namespace Orvo
