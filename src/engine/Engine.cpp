#include "engine/Engine.h"

#include <cassert>
#include <chrono>
#include <utility>

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
Engine* g_current = nullptr;

uint32_t ClockSeed() {
    return uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

Engine::Scope::Scope(Engine& engine) : previous_(std::exchange(g_current, &engine)) {}

Engine::Scope::~Scope() {
    g_current = previous_;
}

Engine::Engine(EngineConfig cfg)
    : current_(*this),
      config(std::move(cfg)),
      random(config.seed ? config.seed : ClockSeed()),
      prefs(config.dataFolder.empty()
                ? PreferenceStore()
                : PreferenceStore(config.dataFolder / "prefs.json",
                                  config.dataFolderReadOnly ? PreferenceStore::Access::ReadOnly
                                                            : PreferenceStore::Access::ReadWrite)),
      assets(config.assetsRoot.empty() ? AssetLoader::FindDefaultRoot() : config.assetsRoot) {
    levelClock_ = world.sceneLoaded.Connect([this](Scene&, LoadMode mode) {
        if (mode == LoadMode::Single) time.ResetLevelTime();
    });
    // Its members were made with it current; now the engine before it is current again.
    if (!config.current) g_current = current_.previous_;
}

Engine::~Engine() {
    prefs.Flush();  // the game closes: a write waiting for its retry is tried once more
    // Its members go with it current, and then the engine current now is current again.
    if (!config.current) current_.previous_ = std::exchange(g_current, this);
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Step(float deltaTime) {
    const double realtime = time.RealtimeSinceStartup() + deltaTime;
    const double wall = time.WallClock() == 0.0 ? WallClockNow() : time.WallClock() + deltaTime;
    Step(FrameClock{deltaTime, realtime, wall});
}

void Engine::Step(const FrameClock& clock) {
    time.Advance(clock.deltaTime, clock.realtime, clock.wallClock);
    world.ProcessSceneLoads(time.FrameCount());
    input.BeginFrame();
    world.Update();
    tweens.Update(clock.deltaTime);
    routines.Update();
    world.LateUpdate();
    world.FlushDestroyed();
    prefs.Update(time.RealtimeSinceStartup());
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) resumed_ = true;
    AudioDevice::Get().SetPaused(paused);
    world.BroadcastApplicationPause(paused);
    // The game may never come back from the background: what waits for a retry is tried now.
    if (paused) prefs.Flush();
}

void Engine::Run(Backend& backend, long frames) {
    while (RunFrame(backend, frames)) {
    }
}

bool Engine::RunFrame(Backend& backend, long frames) {
    backend_ = &backend;
    if (quitRequested_ || backend.CloseRequested() || (frames >= 0 && time.FrameCount() >= frames)) {
        runEnding.Emit();
        world.BroadcastApplicationQuit();
        prefs.Flush();
        backend_ = nullptr;
        return false;
    }
    FrameClock clock = backend.NextFrame(time.TargetFrameRate());
    backend.PollEvents(input);
    SetApplicationPaused(backend.Paused());
    // In the background nothing moves: no updates, tweens, routines or timers, and nothing drawn.
    if (paused_) return true;
    if (resumed_) {
        // Timers on the real-time clock (ad capping, retries) count only the time the game ran.
        realtimeBehind_ = clock.realtime - (time.RealtimeSinceStartup() + clock.deltaTime);
        resumed_ = false;
    }
    clock.realtime -= realtimeBehind_;
    Step(clock);
    if (backend.HasDisplay()) {
        backend.BeginDraw(clearColor);
        drawPasses.Emit(input.ScreenSize());
        backend.Present();
    }
    frameEnded.Emit();
    return true;
}

}  // namespace engine
