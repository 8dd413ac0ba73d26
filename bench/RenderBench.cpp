// Draw calls and CPU time of one frame of the demo scene (update + render), with the map's static
// batch and with every piece drawn on its own. "Time" is the wall clock of a finished frame (Mesa
// llvmpipe draws on worker threads), "CPU" the main thread's share. Needs a GL context: a hidden
// GLFW window.
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/DemoScene.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

constexpr engine::Vec2 kScreen{540.f, 960.f};

class HiddenWindow {
public:
    HiddenWindow() {
        if (!glfwInit()) return;
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        window_ = glfwCreateWindow(int(kScreen.x), int(kScreen.y), "orvo bench", nullptr, nullptr);
        if (window_) glfwMakeContextCurrent(window_);
    }
    ~HiddenWindow() {
        if (window_) glfwDestroyWindow(window_);
        glfwTerminate();
    }
    bool Ok() const { return window_ != nullptr; }

private:
    GLFWwindow* window_ = nullptr;
};

// One window for the whole run: opening a second display connection right after closing one is
// refused now and then.
HiddenWindow& Window() {
    static HiddenWindow window;
    return window;
}

void DemoFrame(benchmark::State& state, bool batched) {
    if (!Window().Ok()) {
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
