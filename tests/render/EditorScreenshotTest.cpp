// The level editor drawn in a window, each mode with its tools at work on a shipped level. The
// pictures go to $ORVO_EDITOR_SHOTS when it is set, for looking at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "GlFixture.h"
#include "TempFolder.h"
#include "core/SceneManager.h"
#include "editor/DecorationEditMode.h"
#include "editor/LevelEditor.h"
#include "editor/LevelEditorScene.h"
#include "editor/RoadEditMode.h"
#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiPass.h"
#include "level/WorldTemplates.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// Runs one step of the session on each frame it names, before that frame's updates.
class Steps : public engine::Component {
public:
    // Keyed by exact frame number, so each step runs once, and a step whose frame has already
    // passed is skipped.
    std::map<long, std::function<void()>> steps;
    void Update() override {
        const auto it = steps.find(engine::Engine::Current().time.FrameCount());
        if (it != steps.end()) it->second();
    }
};

// Turns a level point into screen pixels: level y becomes world z on the ground plane. It asks the
// live editor for its camera, so it can be called only once the editor scene is open, as from
// within a step.
Vec2 Screen(Vec2 level) {
    const engine::Vec3 p =
        Orvo::LevelEditor::Instance()->Camera()->WorldToScreenPoint({level.x, 0.f, level.y});
    return {p.x, p.y};
}

TEST(EditorScreenshots, EachModeWithItsToolsOnAShippedLevel) {
    test::TempFolder folder;
    const char* wanted = std::getenv("ORVO_EDITOR_SHOTS");
    const fs::path shots = wanted ? fs::path(wanted) : folder.Path();
    fs::create_directories(shots);
    // The editor is given a copy, so nothing it saves can reach the shipped level.
    fs::copy_file(ORVO_SOURCE_ASSETS "/Levels/lv003.json", folder / "lv003.json");

    engine::Engine engine({.dataFolder = folder / "data", .seed = 1});
    std::unique_ptr<platform::DesktopBackend> backend;
    ORVO_OPEN_TEST_WINDOW(backend, 540, 960);
    engine::TextureCache textures;
    engine::RenderSystem renderer(engine, textures);
    const engine::Connection ui = engine::ConnectUiPass(engine, textures);
    // Each picture's frame falls after the steps that set it up. The road clicked on frames 22 and
    // 23 is shown on 30, the button pressed on 32 on 40, and the mode chosen on 42 on 60.
    const std::pair<long, const char*> pictures[] = {
        {20, "road"},  {30, "road-selected"}, {40, "start"}, {60, "river"},
        {80, "field"}, {100, "decoration"},   {110, "list"}};
    std::vector<std::unique_ptr<engine::ScreenshotPass>> passes;
    for (auto [frame, name] : pictures) {
        passes.push_back(
            std::make_unique<engine::ScreenshotPass>(engine, shots / (std::string(name) + ".png"), frame));
    }

    Orvo::WorldTemplates::Register(engine.world);
    Orvo::LevelEditorScene::Register(engine.world, {.levelFile = folder / "lv003.json", .theme = "summer"});
    Orvo::SceneManager::Instance()->OpenScene(Orvo::SceneID::LevelEditor);
    engine::Input& in = engine.input;
    // The pointer moves before the button goes down, so the press lands on the new point. The
    // release is a step of its own one frame later, so the editor sees the button held for a
    // frame.
    auto press = [&](Vec2 level) {
        in.OnMouseMove(Screen(level));
        in.OnMouseButton(engine::MouseButton::Left, true);
    };
    auto release = [&] { in.OnMouseButton(engine::MouseButton::Left, false); };
    auto mode = [](size_t i) {
        Orvo::LevelEditor& editor = *Orvo::LevelEditor::Instance();
        editor.HighlightButton(editor.buttons[i].Get());
    };
    Steps& script = engine.world.CreateObject("Script").AddComponent<Steps>();
    // The script is created outside the editor scene and has to survive the scene's loading, or no
    // step would run.
    engine.world.DontDestroyOnLoad(script.Owner());
    // The steps use this function's locals by reference, so they may run only while Run below is
    // going on.
    script.steps = {
        {22,
         [&] {
             press({2.f, 0.f});
         }},  // the road from (0, 0) to (4, 0)
        {23, release},
        {32,
         [] {
             Orvo::RoadEditMode& road = *Orvo::LevelEditor::Instance()->GetRoadEditMode();
             road.Click(road.buttons[1].Get());
         }},
        {42, [&] { mode(1); }},
        {44,
         [&] {
             press({10.f, -2.f});
         }},
        {45, release},
        {47,
         [&] {
             press({10.f, 10.f});
         }},
        {48, release},
        {50,
         [&] {
             // Moves without pressing, so the picture on frame 60 catches the tool with the
             // pointer away from the last clicked point.
             in.OnMouseMove(Screen({13.f, 10.f}));
         }},
        {62, [&] { in.OnKey(engine::Key::Escape, true); }},
        {63,
         [&] {
             // Escape goes down on one frame and up on the next, before the mode changes.
             in.OnKey(engine::Key::Escape, false);
             mode(2);
         }},
        {65,
         [&] {
             press({0.4f, 0.4f});
         }},
        {66, release},
        {68,
         [&] {
             in.OnMouseMove(Screen({3.6f, 0.4f}));
         }},
        {82, [&] { in.OnKey(engine::Key::Escape, true); }},
        {83,
         [&] {
             in.OnKey(engine::Key::Escape, false);
             mode(3);
         }},
        {85,
         [&] {
             press({-1.3f, 0.f});
         }},  // a tree marker
        {86, release},
        {102, [] { Orvo::LevelEditor::Instance()->ToggleLevelList(); }},
    };
    // Ends on the frame of the last picture, "list"; a shorter run would leave it unsaved.
    engine.Run(*backend, 110);
    for (const auto& pass : passes) EXPECT_TRUE(pass->Saved());

    // The selected road is drawn in the selection's yellow.
    std::string error;
    const auto shot = engine::Bitmap::LoadFile(shots / "road-selected.png", error);
    ASSERT_TRUE(shot) << error;
    int yellow = 0;
    for (int y = 0; y < shot->Height(); ++y) {
        for (int x = 0; x < shot->Width(); ++x) {
            const uint8_t* p = shot->Pixel(x, y);
            // Adds one for a pixel with strong red and green and little blue, such as (255, 220,
            // 40); white fails on its blue.
            yellow += p[0] > 200 && p[1] > 180 && p[2] < 90;
        }
    }
    EXPECT_GT(yellow, 200);
}

}  // namespace
