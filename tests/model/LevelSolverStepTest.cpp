// The solver a few states at a time: the same verdict, swipes and states as in one go, and the
// program's own engine stays current around every call.
#include <gtest/gtest.h>

#include "gameplay/PlaySession.h"
#include "level/LevelFile.h"
#include "model/LevelSolver.h"

namespace Orvo {
namespace {

struct Case {
    const char* level;
    long maxStates;
    Verdict verdict;
};

TEST(LevelSolverStep, ASlicedSearchEndsAsTheWholeOneWithTheProgramsEngineCurrent) {
    engine::Engine own({.seed = 1});
    // The level "order" comes twice: 20000 states are enough to prove it winnable, while a bound
    // of 1 stops the same search at Unknown.
    for (const Case c :
         {Case{"loop", 20000, Verdict::Winnable}, Case{"order", 20000, Verdict::Winnable},
          Case{"unreachable_egg", 20000, Verdict::Unwinnable}, Case{"order", 1, Verdict::Unknown}}) {
        SCOPED_TRACE(std::string(c.level) + " within " + std::to_string(c.maxStates));
        const LevelData data = LevelFile::Load(test::LevelPath(c.level));
        LevelPlay wholePlay(data);
        EXPECT_EQ(&engine::Engine::Current(), &own);
        const Solution whole = Solve(wholePlay, {.maxStates = c.maxStates});

        // A second play of the same data, so the sliced search starts fresh wherever Solve left
        // the first play.
        LevelPlay slicedPlay(data);
        LevelSolver solver(slicedPlay, {.maxStates = c.maxStates});
        // Starts at 1 because the increment is skipped for the Step that returns true: false,
        // false, true counts 3 slices.
        int slices = 1;
        for (; !solver.Step(1); ++slices) ASSERT_EQ(&engine::Engine::Current(), &own);
        EXPECT_EQ(&engine::Engine::Current(), &own);
        EXPECT_TRUE(solver.Done());
        // A search of no more than one state may end in its first Step, so slicing is demanded
        // only above that.
        if (whole.states > 1) {
            EXPECT_GT(slices, 1);
        }
        EXPECT_EQ(whole.verdict, c.verdict);
        EXPECT_EQ(solver.Result().verdict, whole.verdict);
        EXPECT_EQ(solver.Result().swipes, whole.swipes);
        EXPECT_EQ(solver.Result().states, whole.states);
        EXPECT_EQ(solver.Result().longestTail, whole.longestTail);
    }
    // Checked again once the loop's plays and solvers are destroyed.
    EXPECT_EQ(&engine::Engine::Current(), &own);
}

}  // namespace
}  // namespace Orvo
