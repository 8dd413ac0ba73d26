/*
 * Checks parsing, day counting and the override of the current day. The override outlives a single
 * call, so the last test ends by clearing it.
 */
#include "data/CalendarDay.h"

#include <gtest/gtest.h>

using Orvo::CalendarDay;

TEST(CalendarDay, ReadsOnlyDaysThatExistWrittenInFull) {
    for (const char* day : {"2027-01-04", "2028-02-29", "2000-02-29", "1999-12-31", "9999-12-31"}) {
        ASSERT_TRUE(CalendarDay::Parse(day)) << day;
        EXPECT_EQ(CalendarDay::Parse(day)->ToString(), day);
    }
    // The year 1900 is divisible by 100 but not by 400, so it has no leap day, unlike 2000 above.
    // A year below 1000 is refused even with four digits.
    for (const char* bad : {"2027-02-29", "1900-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "2027-1-04",
                            " 2027-01-04", "2027-01-04 ", "2027/01/04", "0999-01-01", "", "20270104"}) {
        EXPECT_FALSE(CalendarDay::Parse(bad)) << bad;
    }
}

TEST(CalendarDay, CountsDaysAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(CalendarDay::Parse("1970-01-01")->Days(), 0);
    // 57 years of 365 days give 20805, the 14 leap days from 1972 to 2024 make 20819, and 3 more
    // days reach January 4.
    EXPECT_EQ(CalendarDay::Parse("2027-01-04")->Days(), 20822);
    const std::pair<const char*, const char*> nextDays[] = {
        {"2026-12-31", "2027-01-01"}, {"2028-02-28", "2028-02-29"}, {"2027-02-28", "2027-03-01"}};
    for (const auto& [day, next] : nextDays) {
        EXPECT_EQ(CalendarDay::FromDays(CalendarDay::Parse(day)->Days() + 1).ToString(), next) << day;
    }
}

TEST(CalendarDay, TodayIsTheSetDayUntilItGoesBackToTheClock) {
    const CalendarDay clock = CalendarDay::Today();
    CalendarDay::SetToday(CalendarDay::Parse("2030-06-15"));
    EXPECT_EQ(CalendarDay::Today().ToString(), "2030-06-15");
    CalendarDay::SetToday(std::nullopt);
    // Midnight may pass between the two readings, so a difference of one day is allowed.
    EXPECT_LE(CalendarDay::Today().Days() - clock.Days(), 1);
    EXPECT_GE(CalendarDay::Today().Days(), CalendarDay::Parse("2026-01-01")->Days());
}
