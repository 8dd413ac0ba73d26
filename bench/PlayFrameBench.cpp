// One frame of play with a tail of 10, 100 and 1,000 animals running round a large loop: the
// leader walks the trail, the tail is laid out on it and the trail is trimmed; every animal
// also poses its model and runs its dust. `allocs_per_frame` counts the heap allocations of a
// steady frame. Beside it, the tail of 1,000 against its floor: see BM_TailAgainstFloor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "AllocationCount.h"
#include "core/SceneManager.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/Trail.h"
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

// A level running with a tail of `animals`, the whole tail standing on the trail.
Character& StartRunning(engine::Engine& engine, int64_t animals) {
    WorldTemplates::Register(engine.world);
    GameplaySceneBuilder::Register(engine.world, BigLoop());
    SceneManager::Instance()->OpenScene(SceneID::Gameplay);
    for (int i = 0; i < 5; ++i) engine.Step(1.f / 60.f);
    Character& character = *Gameplay::Instance()->character;
    for (int64_t i = 0; i < animals; ++i) character.AddAnimal();
    // Run fast until the whole tail stands on the trail, then at the normal speed.
    engine.input.OnKey(engine::Key::Right, true);
    engine.Step(1.f / 60.f);
    engine.input.OnKey(engine::Key::Right, false);
    const float speed = Config::AnimalsSpeed();
    Config::SetAnimalsSpeed(600.f);
    const float tailLength = float(animals + 2) * Config::AnimalDistance();
    for (float run = 0.f; run < tailLength; run += 10.f) engine.Step(1.f / 60.f);
    Config::SetAnimalsSpeed(speed);
    return character;
}

void BM_PlayFrame(benchmark::State& state) {
    engine::Engine engine({.seed = 1});
    Character& character = StartRunning(engine, state.range(0));
    const long allocationsBefore = bench::Allocations();
    for (auto _ : state) engine.Step(1.f / 60.f);
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - allocationsBefore) / double(state.iterations());
    state.counters["tail"] = double(character.AnimalCount());
    state.counters["trail"] = double(character.GetTrail().Size());
    if (character.state() != Character::State::Moving) state.SkipWithError("the leader stopped");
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

// The floor under a tail's frame: the simplest loop that works out every animal's model matrix from
// the same trail, one spacing apart behind the leader, with no scene objects at all.
void TailMatricesFromTrail(const Character& character, std::vector<engine::Mat4>& matrices) {
    const Trail& trail = character.GetTrail();
    Trail::Walk back(trail, character.Position(), trail.Previous(character.Point()));
    const float spacing = Config::AnimalDistance();
    size_t placed = 0;
    for (; placed < matrices.size() && back.Step(spacing); ++placed) {
        const engine::Vec3 heading = back.Heading();
        matrices[placed] = glm::rotate(glm::translate(engine::Mat4(1.f), back.Position()),
                                       std::atan2(heading.x, heading.z), engine::Vec3(0.f, 1.f, 0.f));
    }
    benchmark::DoNotOptimize(placed);
}

// A frame of play with a tail of 1,000 beside the floor, in turn within each iteration so both see
// the same machine: `ours_ns_per_animal` is the whole frame over the animals, `floor_ns_per_animal`
// the floor's loop over them, and `ratio` ours over the floor.
void BM_TailAgainstFloor(benchmark::State& state) {
    engine::Engine engine({.seed = 1});
    Character& character = StartRunning(engine, state.range(0));
    std::vector<engine::Mat4> matrices(character.animals().size());
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        engine.Step(1.f / 60.f);
        const auto middle = Clock::now();
        TailMatricesFromTrail(character, matrices);
        benchmark::DoNotOptimize(matrices.data());
        const auto end = Clock::now();
        ours += middle - start;
        floor += end - middle;
    }
    const double animalFrames = double(state.iterations()) * double(character.AnimalCount());
    state.counters["ours_ns_per_animal"] =
        std::chrono::duration<double, std::nano>(ours).count() / animalFrames;
    state.counters["floor_ns_per_animal"] =
        std::chrono::duration<double, std::nano>(floor).count() / animalFrames;
    state.counters["ratio"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(floor);
    if (character.state() != Character::State::Moving) state.SkipWithError("the leader stopped");
}
BENCHMARK(BM_TailAgainstFloor)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
