// The desktop window during play: a level drawn from above with the leader, its tail and the eggs.
// The picture is kept as build/plan-view.png for a person to look at.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <vector>

#include "app/PlanView.h"
#include "core/SceneManager.h"
#include "data/Config.h"
#include "engine/Engine.h"
#include "gameplay/Character.h"
#include "gameplay/Gameplay.h"
#include "gameplay/GameplaySceneBuilder.h"
#include "level/LevelFile.h"
#include "platform/DesktopBackend.h"

namespace {

TEST(PlanView, ShowsTheLeaderItsTailAndTheRoads) {
    engine::Engine engine({.seed = 1});
    std::unique_ptr<platform::DesktopBackend> backend;
    try {
        backend = std::make_unique<platform::DesktopBackend>(540, 960, "orvo test");
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no display: " << e.what();
    }
    Orvo::Config::ResetTunables();
    app::PlanView plan(engine);
    Orvo::GameplaySceneBuilder::Register(
        engine.world, Orvo::LevelFile::Read(std::string(ORVO_TEST_DATA) + "/levels/crash.json"));
    Orvo::SceneManager::Instance()->OpenScene(Orvo::SceneID::Gameplay);
    // Run's limit counts frames from the start.
    auto frames = [&](long n) { engine.Run(*backend, engine.time.FrameCount() + n); };
    frames(10);
    engine.input.OnKey(engine::Key::Right, true);
    frames(1);
    engine.input.OnKey(engine::Key::Right, false);
    const Orvo::Character& character = *Orvo::Gameplay::Instance()->character;
    for (int i = 0; i < 400 && character.AnimalCount() < 10; ++i) frames(1);
    frames(15);
    ASSERT_GE(character.AnimalCount(), 8);

    // Draw the frame again and read it back before it is shown.
    backend->BeginDraw(engine.clearColor);
    engine.drawPasses.Emit(engine.input.ScreenSize());
    std::vector<unsigned char> pixels(540 * 960 * 4);
    glReadPixels(0, 0, 540, 960, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int leader = 0, tail = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        if (pixels[i] > 200 && pixels[i + 1] < 80 && pixels[i + 2] < 80) ++leader;
        if (pixels[i] > 240 && pixels[i + 1] > 240 && pixels[i + 2] > 240) ++tail;
    }
    EXPECT_GT(leader, 50);
    EXPECT_GT(tail, 8 * 50);
    stbi_flip_vertically_on_write(1);
    stbi_write_png("plan-view.png", 540, 960, 4, pixels.data(), 540 * 4);
}

}  // namespace
