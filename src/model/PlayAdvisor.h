// What the solver knows of the level being played, in a headless play of its own beside the
// game: the level's par (its proven fewest swipes), searched a few milliseconds a frame so play
// never waits for it, and a hint from wherever the leader waits. The play is built in the first
// frame after the level loads, the search goes on in the frames after. SolverAdvice gives one to
// every controller it is handed to (PlayServices' `advice`).
//
//   PlayServices::Current().advice = std::make_shared<SolverAdvice>();   // the game's start-up
//   PlayAdvisor advisor(levelData);
//   advisor.Frame();                                   // every frame
//   std::optional<int32_t> par = advisor.Par();        // once known
//   Hint hint = advisor.HintFrom(character, level);    // while the leader waits
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "gameplay/LevelAdvisor.h"
#include "gameplay/PlayServices.h"
#include "level/LevelData.h"
#include "model/HintSearch.h"

namespace Orvo {

class PlayAdvisor : public LevelAdvisor {
public:
    static constexpr std::chrono::milliseconds kBudget{3};  // searching for the par per frame
    static constexpr std::chrono::milliseconds kFinishBudget{
        200};  // searching more when it is needed at once

    explicit PlayAdvisor(LevelData data);
    ~PlayAdvisor() override;

    void Frame() override;
    std::optional<int32_t> Par() const override { return par_; }
    // Searches for at most kFinishBudget more while the par is unknown.
    std::optional<int32_t> FinishPar() override;
    // Unknown when this level cannot be played headless.
    Hint HintFrom(const Character& character, const Level& level) override;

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

// A PlayAdvisor for each level played.
class SolverAdvice : public AdviceService {
public:
    std::unique_ptr<LevelAdvisor> Advise(const LevelData& level) override;
};

}  // namespace Orvo
