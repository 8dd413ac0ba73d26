/*
 * Converts a day between text, its three fields and a count of days, leaving the calendar
 * arithmetic to the chrono types. Today looks first at a process-wide slot that SetToday fills,
 * and reads the system clock only when that slot is empty.
 */
#include "data/CalendarDay.h"

#include <chrono>
#include <cstdio>

namespace Orvo {

namespace {
std::optional<CalendarDay>& SetDay() {
    static std::optional<CalendarDay> day;
    return day;
}

// Refuses signs and spaces. It doesn't check the range, so the caller must know that the text
// reaches from + count.
bool Digits(std::string_view text, size_t from, size_t count, int32_t& out) {
    out = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

std::optional<CalendarDay> CalendarDay::Parse(std::string_view text) {
    CalendarDay d;
    // The length test must come first, because the rest reads up to text[9].
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Digits(text, 0, 4, d.year) ||
        !Digits(text, 5, 2, d.month) || !Digits(text, 8, 2, d.day) || d.year < 1000)
        return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year(d.year), std::chrono::month(unsigned(d.month)),
                                          std::chrono::day(unsigned(d.day))};
    // The digit tests let 2027-02-29 through; this check refuses it, but accepts 2028-02-29.
    if (!ymd.ok()) return std::nullopt;
    return d;
}

CalendarDay CalendarDay::FromDays(int64_t days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days(std::chrono::days(days))};
    return {int32_t(ymd.year()), int32_t(unsigned(ymd.month())), int32_t(unsigned(ymd.day()))};
}

int64_t CalendarDay::Days() const {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                          std::chrono::day(unsigned(day))};
    return std::chrono::sys_days(ymd).time_since_epoch().count();
}

std::string CalendarDay::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(year), int(month), int(day));
    return text;
}

CalendarDay CalendarDay::Today() {
    if (SetDay()) return *SetDay();
    // floor gives the day that contains the moment, even before 1970, where a plain cast would
    // round towards zero.
    const auto now = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return FromDays(now.time_since_epoch().count());
}

void CalendarDay::SetToday(std::optional<CalendarDay> day) {
    SetDay() = day;
}

}  // namespace Orvo
