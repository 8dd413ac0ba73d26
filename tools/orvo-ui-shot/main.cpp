// orvo-ui-shot: renders a scene in a window for some frames and writes the last one as a PNG.
//   orvo-ui-shot [--scene ui-demo] [--size 540x960] [--frames 30] --out shot.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/UiDemoScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiPass.h"
#include "platform/DesktopBackend.h"

// Reads the options, loads the named scene into an engine, runs it in a window for the given
// number of frames and saves a picture from a draw pass. The exit status is 2 for a wrong command
// line or an unknown scene, and 1 when an exception is caught or no picture was written.
int main(int argc, char** argv) {
    std::string scene = app::kUiDemoScene, out;
    int width = 540, height = 960;
    long frames = 30;
    // Options come as a flag and its value, hence the step of two.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--scene") {
            scene = value;
        } else if (flag == "--out") {
            out = value;
        } else if (flag == "--frames") {
            frames = std::atol(value.c_str());
        } else if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &width, &height) == 2) {
        } else {
            std::fprintf(stderr, "orvo-ui-shot: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: orvo-ui-shot [--scene NAME] [--size WxH] [--frames N] --out FILE.png\n");
        return 2;
    }
    try {
        engine::Engine engine({.seed = 1});
        app::RegisterUiDemoScene(engine.world);
        // Scenes must be registered before this check, which comes before the window so that a
        // wrong name ends the run without opening one.
        if (!engine.world.HasScene(scene)) {
            std::fprintf(stderr, "orvo-ui-shot: no scene named %s\n", scene.c_str());
            return 2;
        }
        engine.world.LoadSceneAsync(scene, engine::LoadMode::Single);
        platform::DesktopBackend backend(width, height, "orvo-ui-shot");
        engine::TextureCache textures;
        engine::Connection ui = engine::ConnectUiPass(engine, textures);
        bool written = false;
        // The callback holds out, frames and written by reference, so they must outlive the run.
        // It saves only on the frame whose count equals frames.
        engine::Connection capture = engine.drawPasses.Connect([&](engine::Vec2 size) {
            if (engine.time.FrameCount() == frames)
                written = engine::SaveScreenshot(out, engine::Vec2i(size));
        });
        engine.Run(backend, frames);
        // Still false if the save failed or that frame was never drawn.
        if (!written) {
            std::fprintf(stderr, "orvo-ui-shot: could not write %s\n", out.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    return 0;
}
