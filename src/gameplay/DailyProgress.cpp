#include "gameplay/DailyProgress.h"

#include "data/Counters.h"

namespace Orvo {

namespace {
// Days from the last win to `day`; none without a readable one.
std::optional<int64_t> DaysSinceLastWin(const std::optional<DailyRecord>& record, const CalendarDay& day) {
    if (!record) return std::nullopt;
    const std::optional<CalendarDay> last = CalendarDay::Parse(record->lastWon);
    if (!last) return std::nullopt;
    return day.Days() - last->Days();
}
}  // namespace

DailyWin RecordDailyWin(const std::optional<DailyRecord>& record, const CalendarDay& day) {
    const std::optional<int64_t> since = DaysSinceLastWin(record, day);
    // Won already, or a day before the last win (a clock set back): nothing changes.
    if (since && *since <= 0) return {*record, false};
    const int32_t streak = since == 1 ? SaturatingAdd(record->streak, 1) : 1;
    return {{day.ToString(), streak}, true};
}

int32_t CurrentStreak(const std::optional<DailyRecord>& record, const CalendarDay& today) {
    const std::optional<int64_t> since = DaysSinceLastWin(record, today);
    return since && *since >= 0 && *since <= 1 ? record->streak : 0;
}

bool WonToday(const std::optional<DailyRecord>& record, const CalendarDay& today) {
    return DaysSinceLastWin(record, today) == 0;
}

}  // namespace Orvo
