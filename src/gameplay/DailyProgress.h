// The streak of daily levels won on days in a row, as the save keeps it: winning the level of the
// day after the last one won adds a day, winning after a gap starts again at one, and winning a
// day's level again changes nothing and pays nothing. The first win of each day pays a reward.
//
//   DailyWin win = RecordDailyWin(profile.Daily(), CalendarDay::Today());
//   if (win.first) ... pay kDailyReward ...
#pragma once

#include <cstdint>
#include <optional>

#include "data/CalendarDay.h"
#include "data/UserData.h"

namespace Orvo {

inline constexpr int32_t kDailyReward = 50;  // coins, on the first win of a day's level

struct DailyWin {
    DailyRecord record;  // to keep
    bool first = false;  // the first win of that day's level
};

DailyWin RecordDailyWin(const std::optional<DailyRecord>& record, const CalendarDay& day);
// The streak as it stands on `today`: kept while the last win was today or yesterday, else 0.
int32_t CurrentStreak(const std::optional<DailyRecord>& record, const CalendarDay& today);
// True when the level of `today` was won already.
bool WonToday(const std::optional<DailyRecord>& record, const CalendarDay& today);

}  // namespace Orvo
