// What the solver knows of the level being played, in a headless play of its own beside the
// game: the level's par (its proven fewest swipes), searched a few milliseconds a frame so play
// never waits for it, and a hint from wherever the leader waits. The play is built in the first
// frame after the level loads, the search goes on in the frames after.
//
//   PlayAdvisor advisor(levelData);
//   advisor.Frame();                                   // every frame
//   std::optional<int32_t> par = advisor.Par();        // once known
//   Hint hint = advisor.HintFrom(character, level);    // while the leader waits
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "gameplay/model/Hint.h"
#include "level/LevelData.h"

namespace Orvo {

class PlayAdvisor {
public:
    static constexpr std::chrono::milliseconds kBudget{3};  // searching for the par per frame
    static constexpr std::chrono::milliseconds kFinishBudget{
        200};  // searching more when it is needed at once

    explicit PlayAdvisor(LevelData data);
    ~PlayAdvisor();

    void Frame();
    // The fewest swipes of a win: proven, or where the search hit its bound the fewest of any win
    // it found. None until known, and for a level with no win or none found.
    std::optional<int32_t> Par() const { return par_; }
    // The par now, searching for at most kFinishBudget more if it is still unknown; then the
    // shortest win found so far, or none.
    std::optional<int32_t> FinishPar();
    // The hint for `character`, waiting at an intersection of `level`: the game's own play of this
    // advisor's level. Unknown when this level cannot be played headless.
    Hint HintFrom(const Character& character, const Level& level);

private:
    bool Build();
    // Searches for the par for about `budget`; the solver goes once the search is done.
    void Search(std::chrono::milliseconds budget);

    LevelData data_;
    bool built_ = false;
    std::unique_ptr<LevelPlay> play_;  // none when the level cannot be played headless
    std::unique_ptr<LevelSolver> solver_;
    std::optional<int32_t> par_;
};

}  // namespace Orvo
