// The solver's verdict on the level being edited, and once it is winnable the share of random
// players who win it, worked out a few milliseconds a frame in a headless play of its own so the
// editor's frame never waits for it. Each edit makes it stale; a fresh solve of the level as it
// then stands starts a few frames later.
//
//   verdict.Changed();                                          // after each edit
//   verdict.Frame([&] { return editor.PreviewSave(); }, name);  // every frame
//   status += verdict.Text();   // "winnable in 4 swipes · 34 % of random players win"
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "level/LevelData.h"
#include "model/LevelSolver.h"
#include "model/RandomPlayouts.h"

namespace Orvo {

class LevelVerdict {
public:
    static constexpr int kQuietFrames = 10;                 // frames without an edit before a solve starts
    static constexpr std::chrono::milliseconds kBudget{4};  // searching per frame

    LevelVerdict();
    ~LevelVerdict();

    // The level changed: what was found no longer holds.
    void Changed();
    // One frame: starts the solve of `assemble()` once the level has been quiet long enough,
    // then searches for about kBudget. `name` names the level in the reader's errors.
    void Frame(const std::function<LevelData()>& assemble, const std::string& name);

    // "solving…", "winnable in N swipes", then "winnable in N swipes · P % of random players win",
    // "not winnable", "unknown", or why the level cannot be played (the reader's error, or that
    // it has no start).
    std::string Text() const;
    // {"verdict": "solving" | "winnable" | "not winnable" | "unknown" | "not playable",
    //  "swipes": N or null, "randomWin": 0 to 1 or null until known,
    //  "problem": why it cannot be played, or ""}
    nlohmann::json Dump() const;

private:
    void Start(const LevelData& data, const std::string& name);

    int quiet_ = 0;  // frames still to wait before the solve starts; 0 when it started
    std::unique_ptr<LevelPlay> play_;
    std::unique_ptr<LevelSolver> solver_;
    std::optional<Solution> solution_;
    LevelData read_;  // the level being measured, as the game reads it
    std::unique_ptr<RandomPlayouts> playouts_;
    std::optional<double> randomWin_;
    std::string problem_;
};

}  // namespace Orvo
