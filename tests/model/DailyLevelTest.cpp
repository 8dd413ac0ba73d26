// The level of the day: the same file for a date whenever it is made, another the next day, each
// proven winnable and within the random win promised.
#include "model/DailyLevel.h"

#include <gtest/gtest.h>

#include "model/LevelPlay.h"

namespace Orvo {
namespace {

TEST(DailyLevel, ADateGivesTheSameWinnableFileEveryTimeAndTheNextDayAnother) {
    const CalendarDay day = *CalendarDay::Parse("2027-01-06");
    const std::optional<DailyLevel> first = MakeDailyLevel(day);
    ASSERT_TRUE(first);
    const std::optional<DailyLevel> again = MakeDailyLevel(day);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, first->text);
    EXPECT_EQ(again->digest, first->digest);
    EXPECT_EQ(first->digest.size(), 40u);
    EXPECT_EQ(first->seed, 20270106u);

    const std::optional<DailyLevel> next = MakeDailyLevel(CalendarDay::FromDays(day.Days() + 1));
    ASSERT_TRUE(next);
    EXPECT_NE(next->text, first->text);

    for (const DailyLevel* level : {&*first, &*next}) {
        SCOPED_TRACE(level->day.ToString());
        EXPECT_EQ(level->solution.verdict, Verdict::Winnable);
        EXPECT_GE(level->randomWin, kDailyLeastWin);
        EXPECT_LE(level->randomWin, kDailyMostWin);
        // The proof holds for the level as its file reads.
        LevelPlay play(level->data);
        EXPECT_EQ(Solve(play, {}).swipes.size(), level->solution.swipes.size());
    }
}

TEST(DailyLevel, TheWeekBringsEachFamilyRound) {
    std::set<orvo_level::Family> seen;
    const int64_t monday = CalendarDay::Parse("2027-01-04")->Days();
    EXPECT_TRUE(DailyTargets(CalendarDay::FromDays(monday)).families.empty());
    for (int64_t d = monday; d < monday + 7; ++d) {
        const orvo_level::GenerateTargets targets = DailyTargets(CalendarDay::FromDays(d));
        seen.insert(targets.families.begin(), targets.families.end());
        EXPECT_EQ(targets.families, DailyTargets(CalendarDay::FromDays(d + 7)).families);
    }
    EXPECT_EQ(seen.size(), 4u) << "river, pocket, ring and knot";
}

}  // namespace
}  // namespace Orvo
