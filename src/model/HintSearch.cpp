/*
 * Reduces a solver run from a saved position to its verdict and first swipe, and writes that as
 * JSON.
 */
#include "model/HintSearch.h"

namespace Orvo {

Hint FindHint(LevelPlay& play, const LevelPlay::Snapshot& at, long maxStates) {
    play.Restore(at);
    const Solution found = Solve(play, {.maxStates = maxStates, .anyWin = true});
    Hint hint{found.verdict};
    // A win needing no swipe stays Winnable with no direction set.
    if (found.verdict == Verdict::Winnable && !found.swipes.empty()) hint.direction = found.swipes.front();
    return hint;
}

nlohmann::json HintJson(const Hint& hint) {
    nlohmann::json out = {{"direction", nullptr}, {"winnable", hint.verdict == Verdict::Winnable}};
    if (hint.direction != Swiper::Direction::None) out["direction"] = SwipeName(hint.direction);
    // Replaces the false set above, which would claim no win is left.
    if (hint.verdict == Verdict::Unknown) out["winnable"] = "unknown";
    return out;
}

}  // namespace Orvo
