#include "model/DailyLevel.h"

#include <array>
#include <exception>

#include "data/Pbkdf2.h"
#include "level/LevelFile.h"
#include "level/ViewFit.h"
#include "model/LevelPlay.h"

namespace Orvo {

namespace {
using orvo_level::Family;

// One set of road-network families per day of the week, Monday first (the plain grid): the week
// brings a river, a dead end, a loop and a knot of bridge and tunnel round.
const std::array<std::set<Family>, 7> kWeek = {{
    {},
    {Family::River},
    {Family::Pocket},
    {Family::River, Family::Pocket},
    {Family::Knot},
    {Family::Ring, Family::Pocket},
    {Family::Ring, Family::River},
}};
constexpr double kMargin = 0.03;      // of random win, kept clear of each end of the promise
constexpr int32_t kPlayouts = 400;    // per layout measured: a level is made in a few seconds
constexpr int32_t kAttempts = 400;    // layouts tried for one seed
constexpr uint64_t kSeedsPerDay = 4;  // seeds tried, the date's first, before a day has none
constexpr char kHex[] = "0123456789abcdef";
constexpr int64_t kThursday = 3;  // 1970-01-01, as the week above counts from Monday

// Proven on the level as read back from its file, which is what every player gets.
std::optional<DailyLevel> Check(const CalendarDay& day, uint64_t seed,
                                const orvo_level::GeneratedLevel& made) {
    DailyLevel level{day, seed, orvo_level::LevelText(made.data), {}, {}, {}, made.randomWin};
    const Sha1Digest sum = Sha1({reinterpret_cast<const uint8_t*>(level.text.data()), level.text.size()});
    for (const uint8_t byte : sum) {
        level.digest += kHex[byte >> 4];
        level.digest += kHex[byte & 15];
    }
    try {
        level.data = LevelFile::Parse(level.text, "the level of " + day.ToString());
        LevelPlay play(level.data);
        level.solution = Solve(play, {});
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (level.solution.verdict != Verdict::Winnable || !FitsPhoneView(level.data)) return std::nullopt;
    if (level.randomWin < kDailyLeastWin || level.randomWin > kDailyMostWin) return std::nullopt;
    return level;
}
}  // namespace

uint64_t DailySeed(const CalendarDay& day) {
    return uint64_t(day.year) * 10000 + uint64_t(day.month) * 100 + uint64_t(day.day);
}

orvo_level::GenerateTargets DailyTargets(const CalendarDay& day) {
    orvo_level::GenerateTargets targets;
    targets.randomWin = {{kDailyLeastWin + kMargin, kDailyMostWin - kMargin}};
    targets.families = kWeek[size_t(((day.Days() + kThursday) % 7 + 7) % 7)];
    targets.playouts = kPlayouts;
    targets.attempts = kAttempts;
    return targets;
}

std::optional<DailyLevel> MakeDailyLevel(const CalendarDay& day) {
    const orvo_level::GenerateTargets targets = DailyTargets(day);
    for (uint64_t k = 0; k < kSeedsPerDay; ++k) {
        // Further seeds of a day lie past every date's own.
        const uint64_t seed = DailySeed(day) + k * 100000000;
        if (const auto made = orvo_level::Generate(seed, targets)) {
            if (auto level = Check(day, seed, *made)) return level;
        }
    }
    return std::nullopt;
}

}  // namespace Orvo
