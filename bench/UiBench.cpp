// CPU cost of the UI per frame: the demo panel's frame step and the building of its mesh.
#include <benchmark/benchmark.h>

#include "app/UiDemoScene.h"
#include "engine/Engine.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

namespace {

void BM_UiDemoFrameAndMesh(benchmark::State& state) {
    engine::Engine engine({.seed = 1});
    engine.input.SetScreen({1080.f, 1920.f}, 400.f);
    app::RegisterUiDemoScene(engine.world);
    engine.world.LoadSceneAsync(app::kUiDemoScene, engine::LoadMode::Single);
    engine.Step(1.f / 60.f);
    engine.Step(1.f / 60.f);
    engine::UiMesh mesh;
    for (auto _ : state) {
        engine.Step(1.f / 60.f);
        engine::BuildUiMesh(engine.world, mesh);
        benchmark::DoNotOptimize(mesh.Vertices().data());
    }
    state.counters["vertices"] = double(mesh.Vertices().size());
    state.counters["batches"] = double(mesh.Batches().size());
}
BENCHMARK(BM_UiDemoFrameAndMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
