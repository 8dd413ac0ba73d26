// The hint from positions along the shortest win of a level and along seeded random plays of it:
// every position answered once per iteration, each answer timed on its own. The slowest answer is
// what a player waits for at worst; on the largest shipped level it should stay under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "ShippedLevels.h"
#include "model/HintSearch.h"

namespace {

using namespace Orvo;

// Every waiting position met along the win and along `plays` random plays of at most 40 swipes.
std::vector<LevelPlay::Snapshot> Positions(LevelPlay& play, int plays) {
    const LevelPlay::Snapshot start = play.Save();
    std::vector<LevelPlay::Snapshot> positions{start};
    const Solution win = Solve(play);
    play.Restore(start);
    for (const Swiper::Direction swipe : win.swipes) {
        if (play.Travel(*play.Pick(swipe)) != LevelPlay::Arrival::Waiting) break;
        positions.push_back(play.Save());
    }
    std::mt19937 random(11);
    for (int game = 0; game < plays; ++game) {
        play.Restore(start);
        for (int swipes = 0; swipes < 40; ++swipes) {
            const std::vector<Swiper::Direction> roads = OpenRoads(play);
            if (roads.empty() ||
                play.Travel(*play.Pick(roads[random() % roads.size()])) != LevelPlay::Arrival::Waiting)
                break;
            positions.push_back(play.Save());
        }
    }
    return positions;
}

void RunHints(benchmark::State& state, const LevelData& data) {
    LevelPlay play(data);
    const std::vector<LevelPlay::Snapshot> positions = Positions(play, 30);
    double slowest = 0.0, total = 0.0;
    long answers = 0, winnable = 0, unknown = 0;
    for (auto _ : state) {
        for (const LevelPlay::Snapshot& at : positions) {
            const auto begin = std::chrono::steady_clock::now();
            const Hint hint = FindHint(play, at);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            benchmark::DoNotOptimize(hint);
            slowest = std::max(slowest, ms);
            total += ms;
            ++answers;
            winnable += hint.verdict == Verdict::Winnable;
            unknown += hint.verdict == Verdict::Unknown;
        }
    }
    state.counters["positions"] = double(positions.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["mean_ms"] = total / double(std::max(answers, 1L));
    state.counters["winnable_share"] = double(winnable) / double(std::max(answers, 1L));
    state.counters["unknown"] = double(unknown);
}

void BM_HintLargestShippedLevel(benchmark::State& state) {
    RunHints(state, bench::LargestShippedLevel());
}
BENCHMARK(BM_HintLargestShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HintGrid40(benchmark::State& state) {
    RunHints(state, LevelFile::Load(ORVO_TEST_LEVELS "/grid40.json"));
}
BENCHMARK(BM_HintGrid40)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
