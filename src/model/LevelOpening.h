// Makes a level the player asked for the one the next load plays (ChosenLevel): today's level, or
// a level from a link. A link is read with the level file's bounds and then proven winnable by the
// solver before anything is played; whatever cannot be played is told to the player once
// (TakeLevelMessage) and logged, naming the link, and the game goes on as if none had been given.
//
//   if (OpenLevelLink(options.openLink, analytics)) ... the next load plays it ...
//   OpenDailyLevel(CalendarDay::Today(), analytics);
#pragma once

#include <string>

#include "data/CalendarDay.h"

namespace Orvo {

class AnalyticsService;

// False, with the message told, when the link holds no level that can be played and won.
bool OpenLevelLink(const std::string& link, AnalyticsService& analytics);
// False, with the message told, in the one case no level could be made for the day. Made once a
// run per day: the second press opens it at once.
bool OpenDailyLevel(const CalendarDay& day);

}  // namespace Orvo
