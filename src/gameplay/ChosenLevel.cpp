/*
 * Holds at most one chosen level and one waiting message, and settles the level's win once.
 * ChooseLevel replaces the level, and CurrentChosenLevel points straight into the stored one, so
 * the pointer must not be kept past LeaveChosenLevel. A win only marks the level; Gameplay::Init
 * drops it on the next load.
 */
#include "gameplay/ChosenLevel.h"

#include <optional>
#include <utility>

#include "data/Counters.h"
#include "data/Profile.h"
#include "engine/Engine.h"
#include "gameplay/DailyProgress.h"
#include "gameplay/PlayServices.h"

namespace Orvo {

namespace {
struct ChosenLevelState {
    std::optional<ChosenLevel> level;
    std::string message;
};

ChosenLevelState& State() {
    return engine::Engine::Current().state.Get<ChosenLevelState>();
}
}  // namespace

const char* ChosenLevelKindName(ChosenLevel::Kind kind) {
    return kind == ChosenLevel::Kind::Daily ? "daily" : "shared";
}

void ChooseLevel(ChosenLevel level) {
    State().level = std::move(level);
}

ChosenLevel* CurrentChosenLevel() {
    std::optional<ChosenLevel>& level = State().level;
    return level ? &*level : nullptr;
}

void LeaveChosenLevel() {
    State().level.reset();
}

bool WinChosenLevel(AnalyticsService& analytics) {
    ChosenLevel* chosen = CurrentChosenLevel();
    // The won mark makes a second call return false, so nothing is paid twice.
    if (!chosen || chosen->won) return false;
    chosen->won = true;
    if (chosen->kind != ChosenLevel::Kind::Daily) return true;
    Profile* profile = Profile::Instance();
    if (!profile) return true;
    // With a streak of 4 and the last win yesterday, the record becomes 5 and 50 coins are paid;
    // after a missed day it restarts at 1.
    const DailyWin win = RecordDailyWin(profile->Daily(), chosen->day);
    profile->SetDaily(win.record);
    if (win.first) {
        chosen->reward = kDailyReward;
        profile->SetCoinAmount(SaturatingAdd(profile->CoinAmount(), kDailyReward));
    }
    analytics.LogEvent("daily_won");
    return true;
}

void TellAboutLevel(std::string message) {
    State().message = std::move(message);
}

std::string TakeLevelMessage() {
    // Leaves an empty string behind, so the next call has nothing to tell.
    return std::exchange(State().message, {});
}

}  // namespace Orvo
