// A level the player chose to play instead of the catalogue's: today's level or one opened from a
// link. Every load of the gameplay scene plays it (a retry after a loss plays it again) until it is
// won or left; the player's own level number waits meanwhile, and it counts towards no bonus level.
// Kept per run, in the engine's state.
//
//   ChooseLevel({.kind = ChosenLevel::Kind::Daily, .data = today.data, .day = today.day});
//   if (const ChosenLevel* chosen = CurrentChosenLevel()) ... chosen->kind ...
#pragma once

#include <cstdint>
#include <string>

#include "data/CalendarDay.h"
#include "level/LevelData.h"

namespace Orvo {

class AnalyticsService;

struct ChosenLevel {
    enum class Kind { Daily, Shared };
    Kind kind = Kind::Daily;
    LevelData data;
    CalendarDay day;     // of a daily level
    std::string digest;  // of a daily level: SHA-1 of its file, in hex
    std::string link;    // of a shared level
    bool won = false;    // the load after the win goes back to the catalogue
    int32_t reward = 0;  // coins the win paid
};

// "daily" or "shared", as the state dump writes it.
const char* ChosenLevelKindName(ChosenLevel::Kind kind);

// The next loads play `level`.
void ChooseLevel(ChosenLevel level);
// The chosen level, or null when the catalogue's is played.
ChosenLevel* CurrentChosenLevel();
// Back to the catalogue from the next load.
void LeaveChosenLevel();

// The win of a chosen level, if one is played: the daily level's streak and first-win reward (paid
// now, and logged as "daily_won"); true when it was one, so the player's level stays where it is.
bool WinChosenLevel(AnalyticsService& analytics);

// A message for the player from opening a level (a link that could not be read, say), given once.
void TellAboutLevel(std::string message);
std::string TakeLevelMessage();

}  // namespace Orvo
