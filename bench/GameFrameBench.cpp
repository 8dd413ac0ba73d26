// One whole gameplay frame on the largest shipped level, with a tail of 10, 100 and 1,000 animals
// running along its roads: update, animation, the 3D pass with its shadow map, the UI pass, and a
// finished frame. "Time" is the wall clock of that frame (Mesa llvmpipe draws on worker threads),
// "CPU" the main thread's share; `draw_calls` and `triangles` count the 3D pass, shadows included;
// `allocs_per_frame` the heap allocations of a frame, drawing included.
// Needs a GL context: a hidden GLFW window.
//
// With ORVO_BENCH_SHOTS=FOLDER each tail's last frame is also saved there as game-frame-N.png.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "HiddenWindow.h"
#include "ShippedLevels.h"
#include "core/SceneManager.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiPass.h"
#include "gameplay/Animal.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/RoadChoice.h"
#include "level/Choice.h"
#include "level/Edge.h"
#include "level/Node.h"
#include "level/Path.h"
#include "level/WorldTemplates.h"

namespace {

using namespace Orvo;
using bench::kScreen;

constexpr float kFrame = 1.f / 60.f;
constexpr int kFrames = 200;

// Sends the waiting leader down at least `length` units of road, laid out at once: at every node
// the next open road in turn, back the way it came only at a dead end. The eggs on the way stay,
// so the tail keeps its length.
void LayRoute(Character& character, float length) {
    size_t turn = 0;
    for (float laid = 0.f; laid < length;) {
        std::vector<const Choice*> open;
        for (const Choice& c : character.node()->choices) {
            if (!RoadChoice::IsBehind(character.Leader()->Direction(), c)) open.push_back(&c);
        }
        if (open.empty()) {
            for (const Choice& c : character.node()->choices) open.push_back(&c);
        }
        const Choice& choice = *open[turn++ % open.size()];
        character.Move(choice);
        laid += choice.edge->path->length;
        // The leader faces the way it arrives, so the next turn is rounded from there.
        const Trail& trail = character.GetTrail();
        const engine::Vec3 last = trail.Last();
        const engine::Vec3 before = trail[trail.Previous(trail.Newest())];
        character.Leader()->Turn(last.x - before.x, last.z - before.z);
    }
    Character::Snapshot laid = character.Save();
    laid.path = nullptr;
    character.Restore(laid);
}

void BM_GameFrame(benchmark::State& state) {
    if (!bench::HiddenWindow::Get().Ok()) {
        std::fprintf(stderr, "GameFrameBench: no GL context (no display?), skipped\n");
        state.SkipWithError("no GL context");
        return;
    }
    engine::Engine engine({.assetsRoot = ORVO_SOURCE_ASSETS, .seed = 1});
    engine.input.SetScreen(kScreen, 96.f);
    WorldTemplates::Register(engine.world);
    GameplaySceneBuilder::Register(engine.world, bench::LargestShippedLevel());
    SceneManager::Instance()->OpenScene(SceneID::Gameplay);
    for (int i = 0; i < 600 && !(Gameplay::Instance() && Gameplay::Instance()->Playing()); ++i)
        engine.Step(kFrame);
    if (!Gameplay::Instance() || !Gameplay::Instance()->Playing()) {
        state.SkipWithError("the level did not start");
        return;
    }
    Character& character = *Gameplay::Instance()->character;
    for (int64_t i = 0; i < state.range(0); ++i) character.AddAnimal();
    const float tailLength = float(state.range(0) + 2) * Config::AnimalDistance();
    const float benchRun = 2.f * float(kFrames) * kFrame * Config::AnimalsSpeed();
    LayRoute(character, tailLength + benchRun + 10.f);
    // Run fast until the whole tail stands on the road, then at the normal speed.
    const float speed = Config::AnimalsSpeed();
    Config::SetAnimalsSpeed(600.f);
    for (float run = 0.f; run < tailLength; run += 600.f * kFrame) engine.Step(kFrame);
    Config::SetAnimalsSpeed(speed);
    for (int i = 0; i < 30; ++i) engine.Step(kFrame);  // the dust of the normal speed

    engine::TextureCache textures;
    engine::RenderSystem renderer(engine, textures);
    const engine::Connection ui = engine::ConnectUiPass(engine, textures);
    const long allocationsBefore = bench::Allocations();
    for (auto _ : state) {
        engine.Step(kFrame);
        engine.drawPasses.Emit(kScreen);
        glFinish();
    }
    state.counters["allocs_per_frame"] =
        double(bench::Allocations() - allocationsBefore) / double(state.iterations());
    if (const char* folder = std::getenv("ORVO_BENCH_SHOTS")) {
        const std::string file =
            std::string(folder) + "/game-frame-" + std::to_string(state.range(0)) + ".png";
        engine::SaveScreenshot(file, {int(kScreen.x), int(kScreen.y)});
    }
    state.counters["tail"] = double(character.AnimalCount());
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = double(renderer.LastFrame().triangles);
    if (character.state() != Character::State::Moving) state.SkipWithError("the leader stopped");
}
BENCHMARK(BM_GameFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
