// CPU cost of the UI per frame: the demo panel's frame step and the building of its mesh; and the
// idle home screen's frame with the CPU side of its drawing, with `allocs_per_frame` the heap
// allocations of one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "app/ScreenButtons.h"
#include "app/UiDemoScene.h"
#include "core/SceneManager.h"
#include "core/StartupScene.h"
#include "engine/Engine.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/StartupWiring.h"
#include "level/WorldTemplates.h"
#include "platform/HeadlessBackend.h"
#include "ui/Screens.h"
#include "ui/UiScreenService.h"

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

// The game started as the program starts it, until the home screen is up and still.
bool StartAtHome(engine::Engine& engine, engine::Backend& backend) {
    Orvo::WireStartup();
    Orvo::WorldTemplates::Register(engine.world);
    Orvo::RegisterStartupScene(engine.world);
    Orvo::GameplaySceneBuilder::Register(engine.world, std::nullopt,
                                         {.screens = std::make_shared<Orvo::UiScreenService>()});
    Orvo::RegisterScreens(engine.world);
    engine.world.LoadSceneAsync(Orvo::kStartupScene, engine::LoadMode::Single);
    for (int i = 0; i < 600; ++i) engine.RunFrame(backend);
    const std::vector<std::string> open = app::OpenScreens();
    return std::find(open.begin(), open.end(), "Home") != open.end();
}

void BM_HomeIdleFrame(benchmark::State& state) {
    engine::Engine engine({.seed = 1});
    platform::HeadlessBackend backend({1080.f, 1920.f});
    if (!StartAtHome(engine, backend)) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    engine::UiElements elements;
    engine::UiMesh mesh;
    auto frame = [&] {
        engine.RunFrame(backend);
        elements.Collect(engine.world);
        engine::BuildUiMesh(elements, mesh);
        benchmark::DoNotOptimize(mesh.Vertices().data());
    };
    // The first drawing loads the font, lays the texts out and gives the mesh its room.
    frame();
    const long allocationsBefore = bench::Allocations();
    for (auto _ : state) frame();
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - allocationsBefore) / double(state.iterations());
    state.counters["vertices"] = double(mesh.Vertices().size());
}
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
