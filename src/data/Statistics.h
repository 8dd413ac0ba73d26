// Play counters kept in the preference store: won levels, the bonus-level rhythm and whether the
// rating request was shown.
#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace Orvo {

class Statistics : public Singleton<Statistics> {
public:
    static constexpr const char* RATING_REQUEST_SHOWN = "RatingRequestShown";
    static constexpr const char* PLAY_COUNT = "PlayCount";
    static constexpr const char* BONUS_COUNT = "BonusCount";

    void Awake() override;

    bool RatingRequestShown() const { return ratingRequestShown; }
    void SetRatingRequestShown(bool shown);
    int32_t PlayCount() const { return playCount; }
    void SetPlayCount(int32_t count);
    int32_t BonusCount() const { return bonusCount; }
    // Wraps to 0 once it passes Config's GamesForBonus, so every (GamesForBonus + 1)th win is a bonus.
    void SetBonusCount(int32_t count);

private:
    bool ratingRequestShown = false;
    int32_t playCount = 0;
    int32_t bonusCount = 0;
};

}  // namespace Orvo
