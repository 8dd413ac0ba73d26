// The level of the day: made from the calendar date (UTC) alone, so every player on every platform
// gets the same file for a day, with no server. One narrow way through, each step its own function:
// date -> seed -> targets -> generate -> check. The seed is the date as the number YYYYMMDD; the
// day of the week picks the families of road network (a river one day, a knot another); the targets
// ask for a level between 15 and 45 % of random players win. What the generator makes is written
// as the level file's text and read back, and that very level is proven winnable again and held
// to the phone view (FitsPhoneView), so the file and the level played are one.
//
//   std::optional<DailyLevel> today = MakeDailyLevel(CalendarDay::Today());
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/CalendarDay.h"
#include "level/LevelData.h"
#include "model/LevelGenerator.h"
#include "model/LevelSolver.h"

namespace Orvo {

struct DailyLevel {
    CalendarDay day;
    uint64_t seed = 0;
    std::string text;    // the level file, byte for byte the same everywhere
    std::string digest;  // SHA-1 of `text`, in hex: what tests compare across platforms
    LevelData data;      // read from `text`
    Solution solution;
    double randomWin = 0.;
};

// The random win the daily level is made for, and the share it is measured to meet: inside the
// promise by a margin, since a few hundred playouts measure it to a couple of per cent.
inline constexpr double kDailyLeastWin = 0.15, kDailyMostWin = 0.45;

uint64_t DailySeed(const CalendarDay& day);
orvo_level::GenerateTargets DailyTargets(const CalendarDay& day);
// The level made for `day`; none only when no layout met the targets (never seen for a date).
std::optional<DailyLevel> MakeDailyLevel(const CalendarDay& day);

}  // namespace Orvo
