// orvo: the game and its level editor.
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/InputScript.h"
#include "app/InstallSettings.h"
#include "app/LevelScene.h"
#include "app/Options.h"
#include "app/ScreenButtons.h"
#include "app/SoakBot.h"
#include "app/SoakDataFolder.h"
#include "app/StateDump.h"
#include "app/TuningScene.h"
#include "app/UiDemoScene.h"
#include "core/CoreHooks.h"
#include "core/StartupScene.h"
#include "data/Config.h"
#include "data/DataHooks.h"
#include "data/Profile.h"
#include "editor/LevelEditorScene.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiPass.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/LevelFile.h"
#include "level/WorldTemplates.h"
#include "platform/DesktopBackend.h"
#include "platform/HeadlessBackend.h"
#include "sdk/Sdks.h"
#include "services/ServiceHooks.h"
#include "ui/Links.h"
#include "ui/Screens.h"
#include "ui/UiScreenService.h"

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
    std::optional<Orvo::LevelData> levelFile;
    if (!options.levelFile.empty() && !options.editor) {  // the editor shows what is wrong with it
        try {
            levelFile = Orvo::LevelFile::Load(options.levelFile);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "orvo: %s\n", e.what());
            return 2;
        }
    }
    app::InputScript script;
    if (!options.input.empty()) {
        script = app::LoadInputScript(options.input);
        if (!script.error.empty()) {
            std::fprintf(stderr, "orvo: %s\n", script.error.c_str());
            return 2;
        }
    }
    try {
        // A soak says its seed, so that a run that found something can be played again.
        const uint32_t seed = options.soak && !options.seed ? std::random_device{}() | 1u : options.seed;
        std::optional<app::SoakDataFolder> soakFolder;  // outlives the engine, which saves into it
        if (options.soak) soakFolder.emplace(options.dataDir);
        engine::Engine engine(
            {.dataFolder = soakFolder ? soakFolder->Path() : engine::ResolveDataFolder(options.dataDir),
             .seed = seed});
        sdk::Sdks::Current()->settings.analyticsCheck = options.analytics;
        app::InstallSettings settings = app::LoadInstallSettings(engine.DataFolder());
        const std::string passPhrase = settings.save.passPhrase;
        Orvo::Profile::UseSaveSettings(settings.save);
        Orvo::Config::UseAdAppKey(settings.adAppKey);
        Orvo::UseLinkSettings(std::move(settings.links));
        Orvo::InstallDataHooks();
        Orvo::InstallServiceHooks();
        Orvo::WorldTemplates::Register(engine.world);
        Orvo::RegisterStartupScene(engine.world);
        // Opened by the start-up; the screens around play come and go over it.
        const Orvo::PlayServices services{.screens = std::make_shared<Orvo::UiScreenService>()};
        Orvo::GameplaySceneBuilder::Register(engine.world, options.editor ? std::nullopt : levelFile,
                                             services);
        Orvo::RegisterScreens(engine.world);
        if (options.editor) {
            // The editor edits the file rather than playing it; playing it from the editor plays
            // the file as saved.
            Orvo::LevelEditorScene::Register(
                engine.world, {.levelFile = options.levelFile,
                               .theme = options.theme,
                               .playFile = [&engine, services](const Orvo::LevelData& data) {
                                   Orvo::GameplaySceneBuilder::Register(engine.world, data, services);
                               }});
            Orvo::CoreHooks::Current().firstScreen = Orvo::SceneID::LevelEditor;
        } else {
            Orvo::LevelEditorScene::Register(engine.world,
                                             {.theme = options.theme});  // the gameplay's Edit()
        }
        app::RegisterDemoScene(engine.world);
        app::RegisterUiDemoScene(engine.world);
        app::RegisterLevelScene(engine.world, {.level = levelFile, .theme = options.theme});
        app::RegisterTuningScene(engine.world);
        const std::string scene = options.scene.empty() ? Orvo::kStartupScene : options.scene;
        if (!engine.world.HasScene(scene)) {
            std::fprintf(stderr, "orvo: no scene named %s\n", scene.c_str());
            return 2;
        }
        engine.world.LoadSceneAsync(scene, engine::LoadMode::Single);

        std::unique_ptr<engine::Backend> platformBackend;
        // Draw passes run in the order they connect: the 3D world, then the UI, then the screenshot.
        engine::TextureCache textures;  // after the backend, so its textures go before the GL context
        std::unique_ptr<engine::RenderSystem> renderer;
        std::unique_ptr<engine::ScreenshotPass> screenshot;
        if (options.headless) {
            platformBackend = std::make_unique<platform::HeadlessBackend>();
        } else {
            platformBackend =
                std::make_unique<platform::DesktopBackend>(options.windowWidth, options.windowHeight, "orvo");
            renderer = std::make_unique<engine::RenderSystem>(engine, textures);
        }
        app::ScriptedBackend backend(*platformBackend, script, [](const std::string& name) {
            const auto button = app::FindButton(name);
            return button ? std::optional(button->rect.Center()) : std::nullopt;
        });
        const engine::Connection ui = engine::ConnectUiPass(engine, textures);
        if (!options.headless && !options.screenshot.empty()) {
            screenshot = std::make_unique<engine::ScreenshotPass>(engine, options.screenshot, options.frames);
        }
        std::string dumpError;
        const engine::Connection dump = engine.runEnding.Connect([&] {
            if (!options.dumpState.empty())
                app::WriteStateDump(options.dumpState, engine.time.FrameCount(), dumpError);
        });
        app::WinningMoves moves(app::SolveLevel);
        app::SoakBot soak(backend,
                          {.levels = options.soak,
                           .seed = seed,
                           .dataFolder = engine.DataFolder(),
                           .passPhrase = passPhrase},
                          moves);
        engine.Run(options.soak ? static_cast<engine::Backend&>(soak) : backend, options.frames);
        if (options.soak) {
            std::printf("%s\n", app::SoakLine(soak.Counts(), seed).c_str());
            return soak.Failed() ? 1 : 0;
        }
        if (screenshot && !screenshot->Saved()) {
            engine::Log::Error("No screenshot was taken: " + options.screenshot);
            return 1;
        }
        if (!dumpError.empty()) {
            engine::Log::Error(dumpError);
            return 1;
        }
        if (!backend.MissingButtons().empty()) return 3;  // each was logged at its frame
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    return 0;
}
