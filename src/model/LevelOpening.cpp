/*
 * Turns a shared link or a calendar day into the level chosen for play. A link is read, built as a
 * trial play and solved before it is chosen, while a day's level is made or reused from the
 * engine's state. Both routes end in ChooseLevel and true, or in Refuse and false with the earlier
 * choice untouched.
 */
#include "model/LevelOpening.h"

#include <exception>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/LevelLink.h"
#include "gameplay/PlayServices.h"
#include "model/DailyLevel.h"
#include "model/LevelSolver.h"

namespace Orvo {

namespace {
// The last day's level made this run.
struct MadeDailyLevel {
    std::optional<DailyLevel> level;
};

// Logs `error` and tells the player `message`.
bool Refuse(const std::string& error, const std::string& message) {
    engine::Log::Error(error);
    TellAboutLevel(message);
    return false;
}
}  // namespace

bool OpenLevelLink(const std::string& link, AnalyticsService& analytics) {
    LevelLinkResult read = ReadLevelLink(link);
    constexpr const char* kGoingOn = " The game goes on without it.";
    if (!read.data) return Refuse(read.error + kGoingOn, read.message + kGoingOn);
    Solution proof;
    // Building the play throws when the level never starts. The proof is declared outside because
    // the play ends with this block.
    try {
        LevelPlay play(*read.data);
        proof = Solve(play, {});
    } catch (const std::exception& e) {
        return Refuse(
            "The level in the link " + LinkInMessages(link) + " cannot be played: " + e.what() + ".",
            "The level in the link " + LinkForPlayers(link) + " cannot be played." + kGoingOn);
    }
    if (proof.verdict == Verdict::Unwinnable) {
        const std::string why = " cannot be won, so it is not played.";
        return Refuse("The level in the link " + LinkInMessages(link) + why,
                      "The level in the link " + LinkForPlayers(link) + why);
    }
    // The solver gave up after its default 20000 states with no win found, so the level is still
    // opened, with a warning.
    if (proof.verdict == Verdict::Unknown)
        TellAboutLevel("This shared level is too large to check: it may not be winnable.");
    ChooseLevel({.kind = ChosenLevel::Kind::Shared, .data = std::move(*read.data), .link = link});
    analytics.LogEvent("shared_level_opened");
    return true;
}

bool OpenDailyLevel(const CalendarDay& day) {
    std::optional<DailyLevel>& made = engine::Engine::Current().state.Get<MadeDailyLevel>().level;
    // Only one day is kept: asking for days 1, 2, 1 makes three levels. A failed make leaves this
    // empty, so the next call tries again.
    if (!made || made->day != day) made = MakeDailyLevel(day);
    if (!made) {
        const std::string message = "The level of " + day.ToString() + " could not be made.";
        return Refuse(message, message);
    }
    ChooseLevel({.kind = ChosenLevel::Kind::Daily, .data = made->data, .day = day, .digest = made->digest});
    return true;
}

}  // namespace Orvo
