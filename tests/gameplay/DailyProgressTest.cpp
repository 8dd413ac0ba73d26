/*
 * Checks the streak rules on fixed dates, so the system clock plays no part. One test hands
 * RecordDailyWin a stored record and the day of a win, the other puts CurrentStreak and WonToday
 * to one record as the days pass. The days asked about are made by Day, while records keep theirs
 * as text.
 */
#include "gameplay/DailyProgress.h"

#include <gtest/gtest.h>

namespace Orvo {
namespace {

// The parsed result is dereferenced unchecked, so the text must be a valid date.
CalendarDay Day(const char* text) {
    return *CalendarDay::Parse(text);
}

TEST(DailyProgress, AWinTheDayAfterAddsADayAGapStartsAgainAndTheSameDayChangesNothing) {
    struct Case {
        std::optional<DailyRecord> before;
        const char* won;
        DailyRecord after;
        bool first;
    };
    const Case cases[] = {
        {std::nullopt, "2027-01-04", {"2027-01-04", 1}, true},
        {DailyRecord{"2027-01-04", 1}, "2027-01-05", {"2027-01-05", 2}, true},
        {DailyRecord{"2026-12-31", 9}, "2027-01-01", {"2027-01-01", 10}, true},  // across a year
        {DailyRecord{"2027-01-05", 2}, "2027-01-07", {"2027-01-07", 1}, true},   // a day missed
        {DailyRecord{"2027-01-05", 2}, "2027-01-05", {"2027-01-05", 2}, false},  // won again
        {DailyRecord{"2027-01-05", 2}, "2027-01-03", {"2027-01-05", 2}, false},  // the clock set back
        {DailyRecord{"garbage", 4}, "2027-01-05", {"2027-01-05", 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.won);
        const DailyWin win = RecordDailyWin(c.before, Day(c.won));
        EXPECT_EQ(win.record, c.after);
        EXPECT_EQ(win.first, c.first);
    }
}

TEST(DailyProgress, TheStreakShownLastsUntilADayIsMissed) {
    const std::optional<DailyRecord> record = DailyRecord{"2027-01-05", 3};
    EXPECT_EQ(CurrentStreak(record, Day("2027-01-05")), 3);
    EXPECT_TRUE(WonToday(record, Day("2027-01-05")));
    EXPECT_EQ(CurrentStreak(record, Day("2027-01-06")), 3) << "still to be kept today";
    EXPECT_FALSE(WonToday(record, Day("2027-01-06")));
    // The 6th went by without a win, so 0 is shown although the record still holds 3.
    EXPECT_EQ(CurrentStreak(record, Day("2027-01-07")), 0);
    EXPECT_EQ(CurrentStreak(std::nullopt, Day("2027-01-07")), 0);
}

}  // namespace
}  // namespace Orvo
