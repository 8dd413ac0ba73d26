// Draw calls and CPU time of one frame of the demo scene (update + render), with the map's static
// batch and with every piece drawn on its own. "Time" is the wall clock of a finished frame (Mesa
// llvmpipe draws on worker threads), "CPU" the main thread's share. Needs a GL context: a hidden
// GLFW window.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "HiddenWindow.h"
#include "app/DemoScene.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

using bench::kScreen;

void DemoFrame(benchmark::State& state, bool batched) {
    if (!bench::HiddenWindow::Get().Ok()) {
        std::fprintf(stderr, "RenderBench: no GL context (no display?), skipped\n");
        state.SkipWithError("no GL context");
        return;
    }
    {
        engine::Engine engine({.seed = 1});
        engine.input.SetScreen(kScreen, 96.f);
        app::RegisterDemoScene(engine.world);
        engine.world.LoadSceneAsync(app::kDemoScene, engine::LoadMode::Single);
        engine.Step(1.f / 60.f);
        engine.Step(1.f / 60.f);
        if (!batched) {
            for (auto* r : engine.world.FindObjectsOfType<engine::MeshRenderer>(true)) {
                r->SetEnabled(r->Owner().Name() != "Static Batch");
            }
        }
        engine::TextureCache textures;
        engine::RenderSystem renderer(engine, textures);
        for (auto _ : state) {
            engine.Step(1.f / 60.f);
            renderer.Render(engine.world, kScreen);
            glFinish();
        }
        state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
        state.counters["triangles"] = double(renderer.LastFrame().triangles);
        state.counters["cameras"] = renderer.LastFrame().cameras;
    }
}

void BM_DemoFrameBatched(benchmark::State& state) {
    DemoFrame(state, true);
}
void BM_DemoFrameUnbatched(benchmark::State& state) {
    DemoFrame(state, false);
}
BENCHMARK(BM_DemoFrameBatched)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DemoFrameUnbatched)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
