// A day of the calendar (UTC), as the daily level and its streak count days: read and written as
// "YYYY-MM-DD", counted in days since 1970-01-01 so that "the day after" crosses months and leap
// years. The game's today is the UTC date of the clock, unless a test or --date sets it.
//
//   std::optional<CalendarDay> day = CalendarDay::Parse("2027-01-04");
//   bool next = day->Days() + 1 == CalendarDay::Today().Days();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvo {

struct CalendarDay {
    int32_t year = 1970, month = 1, day = 1;

    // None unless exactly four digits, "-", two, "-", two, naming a day that exists (1000 to 9999).
    static std::optional<CalendarDay> Parse(std::string_view text);
    static CalendarDay FromDays(int64_t days);
    // Days since 1970-01-01.
    int64_t Days() const;
    std::string ToString() const;

    // The UTC date now, or the day set below.
    static CalendarDay Today();
    // Sets the game's today for the rest of the process; none goes back to the clock.
    static void SetToday(std::optional<CalendarDay> day);

    bool operator==(const CalendarDay&) const = default;
};

}  // namespace Orvo
