// orvo: the game and its level editor.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DataFolderAccess.h"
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
#include "data/CalendarDay.h"
#include "data/Config.h"
#include "data/Profile.h"
#include "editor/LevelEditorScene.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiPass.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "gameplay/LevelLink.h"
#include "gameplay/PlayServices.h"
#include "gameplay/StartupWiring.h"
#include "level/LevelFile.h"
#include "level/WorldTemplates.h"
#include "model/LevelOpening.h"
#include "model/PlayAdvisor.h"
#include "platform/HeadlessBackend.h"
#include "sdk/Sdks.h"
#include "ui/Links.h"
#include "ui/Screens.h"
#include "ui/UiScreenService.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/WebBackend.h"
#include "platform/WebStorage.h"
#include "sdk/WebJavaBridge.h"
#else
#include "platform/DesktopBackend.h"
#endif

namespace {

// The browser's file locks grant every lock: tabs share the folder through the page's lock.
bool AnotherTabHoldsDataFolder() {
#ifdef __EMSCRIPTEN__
    return !platform::PageHoldsDataFolder();
#else
    return false;
#endif
}

// One run of the game: the engine with its scenes, the backend that shows it, and the draw passes.
struct GameRun {
    GameRun(const app::Options& options, const std::optional<Orvo::LevelData>& levelFile)
        : soakFolder(options.soak ? std::make_unique<app::SoakDataFolder>(options.dataDir) : nullptr),
          dataFolder(soakFolder ? soakFolder->Path() : engine::ResolveDataFolder(options.dataDir)),
          folderLock(dataFolder),
          access(app::JudgeDataFolder(dataFolder, folderLock, AnotherTabHoldsDataFolder())),
          engine({.dataFolder = dataFolder,
                  .dataFolderReadOnly = !access.notWritten.empty(),
                  .dataFolderShared = access.shared,
                  .seed = options.seed}) {
        // A soak checks every save it makes: on a folder it may not write, it would check nothing.
        if (options.soak && !access.notWritten.empty()) throw std::runtime_error(access.notWritten);
        if (access.notWritten.empty())
            engine::RemoveLeftoverTemporaries(dataFolder, {"save.dat", "prefs.json"});
        engine.state.Get<app::DataFolderAccess>() = access;
        sdk::Sdks::Current()->settings.analyticsCheck = options.analytics;
#ifdef __EMSCRIPTEN__
        platform::FlushDataFolderAfterEachWrite();
        sdk::Sdks::Current()->SetJavaBridge(std::make_unique<sdk::WebJavaBridge>(
            sdk::Sdks::Current()->settings, sdk::Sdks::Current()->ToastMessages()));
        const std::filesystem::path settingsFolder = platform::kInstallSettingsFolder;
#else
        const std::filesystem::path settingsFolder = engine.DataFolder();
#endif
        app::InstallSettings settings = app::LoadInstallSettings(settingsFolder);
        settings.save.readOnly = access.notWritten;
        settings.save.readOnlyMessage = access.message;
        savePassPhrase = settings.save.passPhrase;
        Orvo::Profile::UseSaveSettings(settings.save);
        Orvo::Config::UseAdAppKey(settings.adAppKey);
        Orvo::UseLinkSettings(std::move(settings.links));
        Orvo::UseShareBase(std::move(settings.shareBase));
        Orvo::WireStartup();
        Orvo::WorldTemplates::Register(engine.world);
        Orvo::RegisterStartupScene(engine.world);
        // Opened by the start-up; the screens around play come and go over it.
        // Play's outside calls are the run's, which the screens use too; its coin counter and
        // messages are the screens', its par and hints the solver's.
        Orvo::PlayServices& services = Orvo::PlayServices::Current();
        services.screens = std::make_shared<Orvo::UiScreenService>();
        services.advice = std::make_shared<Orvo::SolverAdvice>();
        // A level file's stars are kept under its name, as the catalogue's are ("lv004").
        Orvo::GameplaySceneBuilder::Register(engine.world, options.editor ? std::nullopt : levelFile,
                                             services,
                                             std::filesystem::path(options.levelFile).stem().string());
        Orvo::RegisterScreens(engine.world);
        if (options.editor) {
            // The editor edits the file rather than playing it; playing it from the editor plays
            // the file as saved.
            Orvo::LevelEditorScene::Register(
                engine.world, {.levelFile = options.levelFile,
                               .theme = options.theme,
                               .playFile = [this, services](const Orvo::LevelData& data) {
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
    }

    // Opens the backend and connects what draws and what is written at the end.
    void Show(const app::Options& options, const app::InputScript& script) {
        if (options.headless) {
            platformBackend = std::make_unique<platform::HeadlessBackend>(
                engine::Vec2(float(options.windowWidth), float(options.windowHeight)));
        } else {
#ifdef __EMSCRIPTEN__
            platformBackend = std::make_unique<platform::WebBackend>();
#else
            platformBackend =
                std::make_unique<platform::DesktopBackend>(options.windowWidth, options.windowHeight, "orvo");
#endif
            renderer = std::make_unique<engine::RenderSystem>(engine, textures);
        }
        backend =
            std::make_unique<app::ScriptedBackend>(*platformBackend, script, [](const std::string& name) {
                const auto button = app::FindButton(name);
                return button ? std::optional(button->rect.Center()) : std::nullopt;
            });
        ui = engine::ConnectUiPass(engine, textures);
        if (!options.headless && !options.screenshot.empty()) {
            screenshot = std::make_unique<engine::ScreenshotPass>(engine, options.screenshot, options.frames);
        }
        if (options.dumpEvery > 0) {
            dumpLines = std::make_unique<app::StateDumpLines>(options.dumpState, options.dumpEvery);
            dumpEachFrame = engine.frameEnded.Connect([this] { dumpLines->Frame(engine.time.FrameCount()); });
        }
        dump = engine.runEnding.Connect([this, path = options.dumpState] {
            if (dumpLines) {
                dumpLines->End(engine.time.FrameCount());
                dumpError = dumpLines->Error();
            } else if (!path.empty()) {
                app::WriteStateDump(path, engine.time.FrameCount(), dumpError);
            }
        });
    }

    std::unique_ptr<app::SoakDataFolder> soakFolder;  // outlives the engine, which saves into it
    std::filesystem::path dataFolder;
    engine::DataFolderLock folderLock;  // held while the engine may write into the folder
    app::DataFolderAccess access;
    engine::Engine engine;
    std::string savePassPhrase;
    std::unique_ptr<engine::Backend> platformBackend;
    std::unique_ptr<app::ScriptedBackend> backend;  // the platform's, with the --input script played into it
    // Draw passes run in the order they connect: the 3D world, then the UI, then the screenshot.
    engine::TextureCache textures;  // after the backend, so its textures go before the GL context
    std::unique_ptr<engine::RenderSystem> renderer;
    engine::Connection ui;
    std::unique_ptr<engine::ScreenshotPass> screenshot;
    std::string dumpError;
    std::unique_ptr<app::StateDumpLines> dumpLines;  // with --dump-every
    engine::Connection dumpEachFrame;
    engine::Connection dump;
};

#ifndef __EMSCRIPTEN__
// Plays the soak on the run's backend and prints its line; 1 when it found something.
int Soak(GameRun& run, const app::Options& options) {
    app::WinningMoves moves(app::SolveLevel);
    app::SoakBot bot(*run.backend,
                     {.levels = options.soak,
                      .seed = options.seed,
                      .dataFolder = run.engine.DataFolder(),
                      .passPhrase = run.savePassPhrase},
                     moves);
    run.engine.Run(bot);
    std::printf("%s\n", app::SoakLine(bot.Counts(), options.seed).c_str());
    return bot.Failed() ? 1 : 0;
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's window.orvo.dumpState(): the JSON of --dump-state, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvo_dump_state() {
    static std::string text;
    text = engine::Engine::HasCurrent()
               ? app::GameplayState(engine::Engine::Current().time.FrameCount()).dump()
               : std::string("null");
    return text.c_str();
}
#endif

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "orvo: %s\n%s\n", parsed.error.c_str(), app::Usage());
        return 2;
    }
    app::Options options = *parsed.options;
    // A soak says its seed, so that a run that found something can be played again.
    if (options.soak && !options.seed) options.seed = std::random_device{}() | 1u;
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
        if (!options.date.empty()) Orvo::CalendarDay::SetToday(Orvo::CalendarDay::Parse(options.date));
        auto run = std::make_unique<GameRun>(options, levelFile);
        engine::Engine& engine = run->engine;
        // Its messages show over the first level, which is the link's when it can be played.
        if (!options.openLink.empty()) {
            Orvo::AnalyticsService analytics;
            Orvo::OpenLevelLink(options.openLink, analytics);
        }
        const std::string scene = options.scene.empty() ? Orvo::kStartupScene : options.scene;
        if (!engine.world.HasScene(scene)) {
            std::fprintf(stderr, "orvo: no scene named %s\n", scene.c_str());
            return 2;
        }
        engine.world.LoadSceneAsync(scene, engine::LoadMode::Single);
        run->Show(options, script);
#ifdef __EMSCRIPTEN__
        // The browser calls back each frame after main returned; the run lives until the page goes.
        emscripten_set_main_loop_arg(
            [](void* data) {
                GameRun* run = static_cast<GameRun*>(data);
                if (!run->engine.RunFrame(*run->backend)) emscripten_cancel_main_loop();
            },
            run.release(), 0, false);
#else
        if (options.soak) return Soak(*run, options);
        engine.Run(*run->backend, options.frames);
        if (run->screenshot && !run->screenshot->Saved()) {
            engine::Log::Error("No screenshot was taken: " + options.screenshot);
            return 1;
        }
        if (!run->dumpError.empty()) {
            engine::Log::Error(run->dumpError);
            return 1;
        }
        if (!run->backend->MissingButtons().empty()) return 3;  // each was logged at its frame
#endif
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
    return 0;
}
