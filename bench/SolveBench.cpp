// The solver on the largest shipped level and on a 40-node grid of 57 eggs whose fewest swipes
// are out of its reach: one whole search each, at the default bound, the game's play included.
#include <benchmark/benchmark.h>

#include "ShippedLevels.h"
#include "model/LevelPlay.h"
#include "model/LevelSolver.h"

namespace {

using namespace Orvo;

void RunSolve(benchmark::State& state, const LevelData& data) {
    Solution solution;
    for (auto _ : state) {
        LevelPlay play(data);
        solution = Solve(play);
        benchmark::DoNotOptimize(solution.swipes.data());
    }
    state.counters["states"] = double(solution.states);
    state.counters["swipes"] = double(solution.swipes.size());
    state.counters["firstWinStates"] = double(solution.firstWinStates);
}

void BM_SolveLargestShippedLevel(benchmark::State& state) {
    RunSolve(state, bench::LargestShippedLevel());
}
BENCHMARK(BM_SolveLargestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_SolveGrid40(benchmark::State& state) {
    RunSolve(state, LevelFile::Load(ORVO_TEST_LEVELS "/grid40.json"));
}
BENCHMARK(BM_SolveGrid40)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
