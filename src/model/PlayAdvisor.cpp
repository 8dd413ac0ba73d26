/*
 * Builds the headless play and its solver once, on the first Frame, FinishPar or HintFrom, then
 * advances the search in time slices. While solver_ exists the search is unfinished; when it is
 * done, a winnable verdict leaves its swipe count in par_, and play_ stays behind for hints.
 */
#include "model/PlayAdvisor.h"

#include <exception>
#include <utility>

#include "engine/Log.h"

namespace Orvo {

PlayAdvisor::PlayAdvisor(LevelData data) : data_(std::move(data)) {}

PlayAdvisor::~PlayAdvisor() = default;

bool PlayAdvisor::Build() {
    // A failed build is remembered as well: later calls return false without trying again.
    if (built_) return play_ != nullptr;
    built_ = true;
    try {
        play_ = std::make_unique<LevelPlay>(data_);
        solver_ = std::make_unique<LevelSolver>(*play_);
    } catch (const std::exception& e) {
        engine::Log::Warning(
            engine::Format("The level cannot be solved, so it has no par or hints: {0}", e.what()));
        play_.reset();
    }
    return play_ != nullptr;
}

void PlayAdvisor::Frame() {
    // The play is built in a frame of its own, the search goes on in the next.
    if (!built_) {
        Build();
        return;
    }
    Search(kBudget);
}

void PlayAdvisor::Search(std::chrono::milliseconds budget) {
    if (!solver_) return;
    const auto until = std::chrono::steady_clock::now() + budget;
    // Steps before looking at the clock, so even a zero budget moves the search on.
    while (!solver_->Step(1) && std::chrono::steady_clock::now() < until) {
    }
    if (!solver_->Done()) return;
    const Solution& found = solver_->Result();
    if (found.verdict == Verdict::Winnable) par_ = int32_t(found.swipes.size());
    // Comes last, because `found` may refer into the solver.
    solver_.reset();
}

std::optional<int32_t> PlayAdvisor::FinishPar() {
    if (!Build()) return std::nullopt;
    Search(kFinishBudget);
    return solver_ ? solver_->ShortestWin() : par_;
}

std::unique_ptr<LevelAdvisor> SolverAdvice::Advise(const LevelData& level) {
    return std::make_unique<PlayAdvisor>(level);
}

Hint PlayAdvisor::HintFrom(const Character& character, const Level& level) {
    if (!Build()) return {};
    return FindHint(*play_, play_->Capture(character, level));
}

}  // namespace Orvo
