/*
 * Judges the edited level in small slices, one stage after another: a quiet wait, the build in
 * Start, the solver, then random playouts. Changed throws away the results and restarts the wait;
 * Frame moves the current stage on, and which of solver_ and playouts_ is set tells it where it
 * stands. Text and Dump can be called at any stage, and a non-empty problem_ takes precedence in
 * both.
 */
#include "editor/LevelVerdict.h"

#include <cmath>
#include <exception>

#include "level/Level.h"
#include "level/LevelFile.h"

namespace Orvo {

LevelVerdict::LevelVerdict() {
    Changed();
}

// Members are destroyed in reverse order of declaration, so solver_ goes before the play_ it was
// built on.
LevelVerdict::~LevelVerdict() = default;

void LevelVerdict::Changed() {
    quiet_ = kQuietFrames;
    // Released before play_, because the solver was constructed on *play_.
    solver_.reset();
    play_.reset();
    solution_.reset();
    playouts_.reset();
    randomWin_.reset();
    problem_.clear();
}

void LevelVerdict::Frame(const std::function<LevelData()>& assemble, const std::string& name) {
    // The headless play is built in a frame of its own, the search begins in the next.
    if (quiet_ > 0 && --quiet_ == 0) return Start(assemble(), name);
    const auto until = std::chrono::steady_clock::now() + kBudget;
    if (playouts_) {
        // The clock is read after a step, so a frame makes at least one step and can overrun the
        // budget by the length of one.
        while (!playouts_->Step(1) && std::chrono::steady_clock::now() < until) {
        }
        if (!playouts_->Done()) return;
        randomWin_ = playouts_->Share();
        playouts_.reset();
        return;
    }
    if (!solver_) return;
    while (!solver_->Step(1) && std::chrono::steady_clock::now() < until) {
    }
    if (!solver_->Done()) return;
    solution_ = solver_->Result();
    solver_.reset();
    play_.reset();
    // Random players are measured on a winnable level only, in the frames after.
    if (solution_->verdict == Verdict::Winnable) playouts_ = std::make_unique<RandomPlayouts>(read_);
}

void LevelVerdict::Start(const LevelData& data, const std::string& name) {
    try {
        // Played as the game would read it once saved.
        read_ = LevelFile::FromJson(LevelFile::ToJson(data), name);
        Level graph;
        graph.Init(read_);
        problem_ = graph.Problem();
        // A level with a problem gets no solver, so later frames return early until the next edit.
        if (!problem_.empty()) return;
        play_ = std::make_unique<LevelPlay>(read_);
        solver_ = std::make_unique<LevelSolver>(*play_);
    } catch (const std::exception& e) {
        // Drops a play whose solver could not be built; the message then takes the place of a
        // verdict.
        play_.reset();
        problem_ = e.what();
    }
}

std::string LevelVerdict::Text() const {
    if (!problem_.empty()) return problem_;
    // Also shown during the quiet wait, before any solver exists.
    if (!solution_) return "solving…";
    switch (solution_->verdict) {
        case Verdict::Winnable: {
            const size_t swipes = solution_->swipes.size();
            std::string text = "winnable in " + std::to_string(swipes) + (swipes == 1 ? " swipe" : " swipes");
            if (randomWin_) {
                // A share of 0.344 reads as 34 %.
                text += " · " + std::to_string(std::lround(*randomWin_ * 100.)) + " % of random players win";
            } else if (playouts_) {
                text += " · measuring…";  // the random players take a while: say so
            }
            return text;
        }
        case Verdict::Unwinnable:
            return "not winnable";
        case Verdict::Unknown:
            break;
    }
    return "unknown";
}

nlohmann::json LevelVerdict::Dump() const {
    nlohmann::json out = {
        {"verdict", "solving"}, {"swipes", nullptr}, {"randomWin", nullptr}, {"problem", problem_}};
    if (randomWin_) out["randomWin"] = *randomWin_;
    if (!problem_.empty()) {
        out["verdict"] = "not playable";
    } else if (solution_ && solution_->verdict == Verdict::Winnable) {
        out["verdict"] = "winnable";
        out["swipes"] = solution_->swipes.size();
    } else if (solution_) {
        // Just "not winnable" and "unknown" get here, and Text returns those words unchanged.
        out["verdict"] = Text();
    }
    return out;
}

}  // namespace Orvo
