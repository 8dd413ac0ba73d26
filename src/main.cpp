// orvo: the game and its level editor.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StartupScene.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UiPass.h"
#include "platform/DesktopBackend.h"
#include "platform/HeadlessBackend.h"
#include "sdk/Sdks.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orvo: %s\n%s\n", parsed.error.c_str(), app::Usage());
        return 2;
    }
    const app::Options& options = *parsed.options;
    if (options.help) {
        std::printf("%s\n", app::Usage());
        return 0;
    }
    try {
        engine::Engine engine(
            {.dataFolder = engine::ResolveDataFolder(options.dataDir), .seed = options.seed});
        sdk::Sdks::Current()->settings.analyticsCheck = options.analytics;
        app::RegisterStartupScene(engine.world);
        engine.world.LoadSceneAsync(app::kStartupScene, engine::LoadMode::Single);

        std::unique_ptr<engine::Backend> backend;
        if (options.headless) {
            backend = std::make_unique<platform::HeadlessBackend>();
        } else {
            backend =
                std::make_unique<platform::DesktopBackend>(options.windowWidth, options.windowHeight, "orvo");
        }
        const engine::Connection ui = engine::ConnectUiPass(engine);  // drawn over the 3D passes
        engine.Run(*backend, options.frames);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    return 0;
}
