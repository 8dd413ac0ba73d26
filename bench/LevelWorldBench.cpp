// Level.Init with the whole visible world, headless: road pieces, eggs, river, fields and
// decorations from the shipped models in a shipped theme, then the static batch, for the largest
// shipped level.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/render/Model.h"
#include "level/Level.h"
#include "level/LevelFile.h"
#include "level/LevelWorld.h"
#include "level/WorldTemplates.h"

namespace {

using namespace Orvo;

LevelData LargestShippedLevel() {
    LevelData largest;
    for (const auto& entry : std::filesystem::directory_iterator(ORVO_SOURCE_ASSETS "/Levels")) {
        LevelData data = LevelFile::Read(entry.path());
        if (data.nodes.size() > largest.nodes.size()) largest = std::move(data);
    }
    return largest;
}

void BM_LevelInitWorld_LargestShipped(benchmark::State& state) {
    const LevelData data = LargestShippedLevel();
    engine::Engine engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
    WorldTemplates::Register(engine.world);
    engine.world.RegisterTemplate("Egg", engine::Model::TemplateFor("Models/egg"));
    size_t merged = 0;
    for (auto _ : state) {
        LevelWorld& world = LevelWorld::Make(engine.world, engine.assets, "autumn");
        world.Wire(*world.level);
        world.level->Init(data);
        merged = world.Batch();
        state.PauseTiming();
        engine.world.Destroy(world.Owner());
        engine.world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["nodes"] = double(data.nodes.size());
    state.counters["merged"] = double(merged);
}

BENCHMARK(BM_LevelInitWorld_LargestShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
