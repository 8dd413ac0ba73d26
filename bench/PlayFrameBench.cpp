// One frame of play with a tail of 10, 100 and 1,000 animals running round a large loop: the
// leader walks the trail, the tail is laid out on it and the trail is trimmed; every animal
// also poses its model and runs its dust. `allocs_per_frame` counts the heap allocations of a
// steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "core/SceneManager.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/WorldTemplates.h"

namespace {

using namespace Orvo;

// A square loop of side 400 from a junction with a short start road, whose one egg stays behind.
LevelData BigLoop() {
    LevelData data;
    for (engine::Vec2 p : {engine::Vec2(0, 0), engine::Vec2(400, 0), engine::Vec2(400, 400),
                           engine::Vec2(0, 400), engine::Vec2(0, -3)})
        data.nodes.push_back({p});
    data.edges = {{0, 4, 0.f, 1}, {0, 1, 0.f, 0}, {1, 2, 0.f, 0}, {2, 3, 0.f, 0}, {3, 0, 0.f, 0}};
    data.startNode = 0;
    data.startEdge = 0;
    return data;
}

void BM_PlayFrame(benchmark::State& state) {
    engine::Engine engine({.seed = 1});
    WorldTemplates::Register(engine.world);
    GameplaySceneBuilder::Register(engine.world, BigLoop());
    SceneManager::Instance()->OpenScene(SceneID::Gameplay);
    for (int i = 0; i < 5; ++i) engine.Step(1.f / 60.f);
    Character& character = *Gameplay::Instance()->character;
    for (int64_t i = 0; i < state.range(0); ++i) character.AddAnimal();
    // Run fast until the whole tail stands on the trail, then at the normal speed.
    engine.input.OnKey(engine::Key::Right, true);
    engine.Step(1.f / 60.f);
    engine.input.OnKey(engine::Key::Right, false);
    const float speed = Config::AnimalsSpeed();
    Config::SetAnimalsSpeed(600.f);
    const float tailLength = float(state.range(0) + 2) * Config::AnimalDistance();
    for (float run = 0.f; run < tailLength; run += 10.f) engine.Step(1.f / 60.f);
    Config::SetAnimalsSpeed(speed);
    const long allocationsBefore = bench::Allocations();
    for (auto _ : state) engine.Step(1.f / 60.f);
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - allocationsBefore) / double(state.iterations());
    state.counters["tail"] = double(character.AnimalCount());
    state.counters["trail"] = double(character.GetTrail().Size());
    if (character.state != Character::State::Moving) state.SkipWithError("the leader stopped");
}
// The median of five runs: a figure of tens of nanoseconds swings with whatever else the machine does.
BENCHMARK(BM_PlayFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(3000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
