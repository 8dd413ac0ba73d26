// Where the soak's bot gets the swipes that win a level: a solver asked once per level, its answer
// kept for the next time the level comes round.
//
//   WinningMoves moves(SolveLevel);
//   if (const auto* swipes = moves.For(data)) ... (*swipes)[0] ...
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/Swiper.h"
#include "level/LevelData.h"

namespace app {

using Swipes = std::vector<Orvo::Swiper::Direction>;
// The swipes of a win from the start, one per intersection the leader waits at; none when the
// solver found none.
using LevelSolver = std::function<std::optional<Swipes>(const Orvo::LevelData&)>;

// The game's level solver (LevelSolver), playing the level beside the running game; none when
// the level has no win within its search bound or cannot be played.
std::optional<Swipes> SolveLevel(const Orvo::LevelData& level);

class WinningMoves {
public:
    explicit WinningMoves(LevelSolver solve) : solve_(std::move(solve)) {}

    // The cached answer for this level, solving it on first sight; null when it has none.
    const Swipes* For(const Orvo::LevelData& level);

private:
    LevelSolver solve_;
    std::map<std::string, std::optional<Swipes>> solved_;  // by the level's file text
};

}  // namespace app
