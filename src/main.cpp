// orvo: the game and its level editor.
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/PlanView.h"
#include "app/StartupScene.h"
#include "app/StateDump.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UiPass.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/LevelFile.h"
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
    std::optional<Orvo::LevelData> wipLevel;
    if (!options.level.empty()) {
        try {
            wipLevel = Orvo::LevelFile::Read(options.level);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orvo: %s\n", e.what());
            return 2;
        }
    }
    app::InputScript script;
    if (!options.input.empty()) {
        if (!options.headless) {
            std::fprintf(stderr, "orvo: --input replays only with --headless\n");
            return 2;
        }
        script = app::LoadInputScript(options.input);
        if (!script.error.empty()) {
            std::fprintf(stderr, "orvo: %s\n", script.error.c_str());
            return 2;
        }
    }
    try {
        engine::Engine engine(
            {.dataFolder = engine::ResolveDataFolder(options.dataDir), .seed = options.seed});
        sdk::Sdks::Current()->settings.analyticsCheck = options.analytics;
        app::RegisterStartupScene(engine.world);
        engine.world.LoadSceneAsync(app::kStartupScene, engine::LoadMode::Single);
        Orvo::GameplaySceneBuilder::Register(engine.world, wipLevel);  // opened by the start-up

        std::unique_ptr<engine::Backend> backend;
        std::unique_ptr<app::PlanView> plan;  // until the 3D renderer draws the level
        if (options.headless) {
            auto headless = std::make_unique<platform::HeadlessBackend>();
            app::ScheduleInput(script, *headless, {540.f, 960.f});
            backend = std::move(headless);
        } else {
            backend =
                std::make_unique<platform::DesktopBackend>(options.windowWidth, options.windowHeight, "orvo");
            plan = std::make_unique<app::PlanView>(engine);
        }
        const engine::Connection ui = engine::ConnectUiPass(engine);  // drawn over the 3D passes
        engine.Run(*backend, options.frames);
        std::string error;
        if (!options.dumpState.empty() &&
            !app::WriteStateDump(options.dumpState, engine.time.FrameCount(), error)) {
            engine::Log::Error(error);
            return 1;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    return 0;
}
