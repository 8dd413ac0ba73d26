// Level.Init with graph, paths and map building, for the largest shipped level and a generated
// 200-node grid: once with the piece layout only, once instantiating the map's objects; and for
// the largest shipped level with its whole world (models, theme, fields, batching), headless.
#include <benchmark/benchmark.h>

#include "ShippedLevels.h"
#include "engine/Engine.h"
#include "engine/render/Model.h"
#include "level/Level.h"
#include "level/LevelWorld.h"
#include "level/Map.h"
#include "level/WorldTemplateNames.h"
#include "level/WorldTemplates.h"

namespace {

using namespace Orvo;

using bench::LargestShippedLevel;

// 10 x 20 nodes 3 apart, one egg per road, every fifth vertical road a bridge.
LevelData Grid200() {
    LevelData data;
    const int w = 10, h = 20;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) data.nodes.push_back({{3.f * float(x), 3.f * float(y)}});
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            if (x + 1 < w) data.edges.push_back({i, i + 1, 0.f, 1});
            if (y + 1 < h) data.edges.push_back({i, i + w, i % 5 == 0 ? 1.2f : 0.f, 1});
        }
    }
    return data;
}

// Computes every placement the map would make, without making objects.
struct LayoutOnly : RoadBuilder {
    void BuildNodes(const std::vector<Node*>& nodes) override {
        for (Node* n : nodes) benchmark::DoNotOptimize(MapLayout::NodePiece(*n));
    }
    void BuildEdges(const std::vector<Edge*>& edges) override {
        for (Edge* e : edges) benchmark::DoNotOptimize(MapLayout::EdgePieces(*e));
    }
    void MakePath(Path& path) override { benchmark::DoNotOptimize(MapLayout::EggPositions(path)); }
};

void RunLayout(benchmark::State& state, const LevelData& data) {
    LayoutOnly layout;
    for (auto _ : state) {
        Level level;
        level.builders.map = &layout;
        level.Init(data);
        benchmark::DoNotOptimize(level.EggCount());
    }
    state.counters["nodes"] = double(data.nodes.size());
}

void RunMap(benchmark::State& state, const LevelData& data) {
    engine::Engine engine({.seed = 1});
    namespace names = WorldTemplateName;
    for (const char* name :
         {names::RoadEnd, names::RoadStraight, names::RoadCorner, names::RoadT, names::RoadCrossing,
          names::BridgeRamp, names::TunnelRamp, names::RoadDot, names::Egg}) {
        engine.world.RegisterTemplate(
            name, [name](engine::World& w, engine::SceneObject* parent) -> engine::SceneObject& {
                return w.CreateObject(name, parent);
            });
    }
    Map& map = engine.world.CreateObject("Map").AddComponent<Map>();
    map.FindTemplates(engine.world);
    for (auto _ : state) {
        {
            Level level;
            level.builders.map = &map;
            level.Init(data);
        }
        state.PauseTiming();
        map.Clear();
        engine.world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["nodes"] = double(data.nodes.size());
}

void BM_LevelInitLayout_LargestShipped(benchmark::State& state) {
    RunLayout(state, LargestShippedLevel());
}
void BM_LevelInitLayout_Grid200(benchmark::State& state) {
    RunLayout(state, Grid200());
}
void BM_LevelInitMap_LargestShipped(benchmark::State& state) {
    RunMap(state, LargestShippedLevel());
}
void BM_LevelInitMap_Grid200(benchmark::State& state) {
    RunMap(state, Grid200());
}

// Road pieces, eggs, river, fields and decorations from the shipped models in a shipped theme,
// then the static batch.
void BM_LevelInitWorld_LargestShipped(benchmark::State& state) {
    const LevelData data = LargestShippedLevel();
    engine::Engine engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
    WorldTemplates::Register(engine.world);
    engine.world.RegisterTemplate(WorldTemplateName::Egg, engine::Model::TemplateFor("Models/egg"));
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

BENCHMARK(BM_LevelInitLayout_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelInitLayout_Grid200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelInitMap_LargestShipped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelInitMap_Grid200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelInitWorld_LargestShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
