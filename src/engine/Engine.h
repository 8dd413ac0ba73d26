// One running game: its world, clocks, input, tweens, routines, random source, preferences and
// assets. A program has one; each test makes its own. The newest live engine is Current(), unless
// it was made with `.current = false`: such an engine runs beside another (a level played headless
// inside the editor) and is current only inside an Engine::Scope on it.
//
//   Engine engine({.dataFolder = dir, .seed = 7});
//   engine.world.LoadSceneAsync("GameManager");
//   for (int i = 0; i < 60; ++i) engine.Step(1.f / 60.f);
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/AssetLoader.h"
#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/RunState.h"
#include "engine/Signal.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path dataFolder;  // empty: preferences live in memory only
    bool dataFolderReadOnly = false;   // true: preferences are read from it, never written
    bool dataFolderShared = false;     // true: others may write into it, so nothing at all is written there
    std::filesystem::path assetsRoot;  // empty: AssetLoader::FindDefaultRoot()
    uint32_t seed = 0;                 // 0: seeded from the clock
    bool current = true;               // false: current only while it is made, destroyed or scoped
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The newest live engine; one must be running (asserted), HasCurrent() asks first.
    static Engine& Current();
    static bool HasCurrent();

    // Makes `engine` current until the end of the scope, then puts back the one current before.
    //   { Engine::Scope in(solverEngine); solverEngine.Step(1.f / 60.f); }
    class Scope {
    public:
        explicit Scope(Engine& engine);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class Engine;
        Engine* previous_;
    };

    // One frame: scene loads, input, updates, tweens and routines, late updates, destroys.
    void Step(float deltaTime);
    void Step(const FrameClock& clock);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The application went to the background or came back; components hear of each change once.
    // While paused, RunFrame runs no frame, sounds hold where they are, and the real-time clock
    // stands still: the first frame after the pause counts as one frame, however long it was.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }
    const std::filesystem::path& DataFolder() const { return config.dataFolder; }
    Backend* GetBackend() const { return backend_; }

    // Runs frames on `backend` until quit, the window closes, or `frames` frames ran (-1: no limit).
    void Run(Backend& backend, long frames = -1);
    // One frame of Run, for platforms whose own loop calls back each frame (browsers). False, once
    // the run has ended as Run ends it; call no more then.
    bool RunFrame(Backend& backend, long frames = -1);

private:
    // Declared first, destroyed last: this engine stays Current() while its members go, so the
    // world's OnDestroy hooks (the world goes first) still reach tweens and routines.
    Scope current_;

public:
    EngineConfig config;
    // Run-long state of the layers above (managers, hooks); it goes after the world, whose
    // objects' OnDestroy hooks may still read it.
    RunState state;
    Tweens tweens;
    Routines routines;
    Time time;
    Input input;
    Random random;
    PreferenceStore prefs;
    AssetLoader assets;
    World world;
    Color clearColor{0.55f, 0.78f, 0.52f, 1.f};  // shown where nothing is drawn
    // Drawing passes, run after each frame on a backend with a display, in the order they were
    // connected (the 3D world, then the UI); the argument is the framebuffer size in pixels.
    Signal<Vec2> drawPasses;
    // Raised when Run ends, before components hear OnApplicationQuit (run-long managers still answer).
    Signal<> runEnding;
    // Raised after each frame Run steps (and draws), with or without a display.
    Signal<> frameEnded;

private:
    Backend* backend_ = nullptr;
    Connection levelClock_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool resumed_ = false;         // the next frame is the first after a pause
    double realtimeBehind_ = 0.0;  // seconds the backend's clock ran while paused
};

}  // namespace engine
