/*
 * Turns a link or a day into the level that ChooseLevel receives; a refusal returns false before
 * that call, so nothing is chosen. A shared level is read and then solved first, while the daily
 * one is kept in the engine's state for the next request.
 */
#include "gameplay/LevelOpening.h"

#include <exception>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "gameplay/ChosenLevel.h"
#include "gameplay/DailyLevel.h"
#include "gameplay/LevelLink.h"
#include "gameplay/LevelSolver.h"
#include "gameplay/PlayServices.h"

namespace Orvo {

namespace {
// The last day's level made this run.
struct MadeDailyLevel {
    std::optional<DailyLevel> level;
};

bool Refuse(const std::string& message) {
    engine::Log::Error(message);
    TellAboutLevel(message);
    return false;
}
}  // namespace

bool OpenLevelLink(const std::string& link, AnalyticsService& analytics) {
    LevelLinkResult read = ReadLevelLink(link);
    if (!read.data) return Refuse(read.error + " The game goes on without it.");
    Solution proof;
    try {
        // Building the play or solving it may throw even on a level that reads well; that too
        // becomes a refusal.
        LevelPlay play(*read.data);
        proof = Solve(play, {});
    } catch (const std::exception& e) {
        return Refuse("The level in the link " + LinkInMessages(link) + " cannot be played: " + e.what() +
                      ".");
    }
    if (proof.verdict == Verdict::Unwinnable)
        return Refuse("The level in the link " + LinkInMessages(link) +
                      " cannot be won, so it is not played.");
    // Unknown means the solver stopped at its 20000 states, so the player is warned and the level
    // still opens.
    if (proof.verdict == Verdict::Unknown)
        TellAboutLevel("This shared level is too large to check: it may not be winnable.");
    ChooseLevel({.kind = ChosenLevel::Kind::Shared, .data = std::move(*read.data), .link = link});
    analytics.LogEvent("shared_level_opened");
    return true;
}

bool OpenDailyLevel(const CalendarDay& day) {
    std::optional<DailyLevel>& made = engine::Engine::Current().state.Get<MadeDailyLevel>().level;
    // A failed make leaves this empty, so the next request tries again.
    if (!made || made->day != day) made = MakeDailyLevel(day);
    if (!made) return Refuse("The level of " + day.ToString() + " could not be made.");
    // Not moved, since a second request for the same day reads it again.
    ChooseLevel({.kind = ChosenLevel::Kind::Daily, .data = made->data, .day = day, .digest = made->digest});
    return true;
}

}  // namespace Orvo
