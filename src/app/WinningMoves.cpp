#include "app/WinningMoves.h"

#include <malloc.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "level/LevelFile.h"
#include "model/LevelPlay.h"
#include "model/LevelSolver.h"

namespace app {

std::optional<Swipes> SolveLevel(const Orvo::LevelData& level) {
    std::optional<Swipes> swipes;
    try {
        Orvo::LevelPlay play(level);
        Orvo::Solution solution = Orvo::Solve(play);
        if (solution.verdict == Orvo::Verdict::Winnable) swipes = std::move(solution.swipes);
    } catch (const std::runtime_error& e) {
        engine::Log::Warning(engine::Format("The level could not be solved: {0}", e.what()));
    }
    // A search holds thousands of states for a moment; give their memory back, so that what the
    // game keeps resident is the game's.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return swipes;
}

const Swipes* WinningMoves::For(const Orvo::LevelData& level) {
    const std::string key = Orvo::LevelFile::ToJson(level).dump();
    auto found = solved_.find(key);
    if (found == solved_.end()) found = solved_.emplace(key, solve_ ? solve_(level) : std::nullopt).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace app
