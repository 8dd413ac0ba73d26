/*
 * Keeps counters in memory and mirrors them to the preference store: Awake reads them once, and
 * each setter writes its value through at once, so getters never touch the store.
 */
#include "data/Statistics.h"

#include "data/Config.h"
#include "data/Preference.h"

namespace Orvo {

void Statistics::Awake() {
    const engine::PreferenceStore& store = engine::PreferenceStore::Current();
    ratingRequestShown = ReadStoredBool(RATING_REQUEST_SHOWN, false);
    playCount = store.GetInt(PLAY_COUNT, 0);
    bonusCount = store.GetInt(BONUS_COUNT, 0);
}

void Statistics::SetRatingRequestShown(bool shown) {
    ratingRequestShown = shown;
    WriteStoredBool(RATING_REQUEST_SHOWN, shown);
}

void Statistics::SetPlayCount(int32_t count) {
    playCount = count;
    engine::PreferenceStore::Current().SetInt(PLAY_COUNT, count);
}

void Statistics::SetBonusCount(int32_t count) {
    bonusCount = count;
    const Config* config = Config::Instance();
    const int32_t gamesForBonus = config ? config->GamesForBonus() : Config::kDefaultGamesForBonus;
    // With gamesForBonus at 3, a count of 3 is kept and 4 becomes 0. The wrapped value is what
    // gets stored below.
    if (gamesForBonus < bonusCount) bonusCount = 0;
    engine::PreferenceStore::Current().SetInt(BONUS_COUNT, bonusCount);
}

}  // namespace Orvo
