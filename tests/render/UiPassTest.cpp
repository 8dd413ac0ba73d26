// Draws the UI demo in a real GL context and reads back what reached the framebuffer.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "render/GlFixture.h"

#include <memory>
#include <stdexcept>

#include "app/UiDemoScene.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiPass.h"
#include "platform/DesktopBackend.h"

using namespace engine;

namespace {

TEST(UiPass, TheDemoPanelDrawsInOneBatchWithItsControlsWhereTheyWereLaidOut) {
    AudioDevice::Get().SetEnabled(false);
    Engine engine({.seed = 1});
    app::RegisterUiDemoScene(engine.world);
    engine.world.LoadSceneAsync(app::kUiDemoScene, LoadMode::Single);
    std::unique_ptr<platform::DesktopBackend> backend;
    ORVO_OPEN_TEST_WINDOW(backend, 540, 960);
    TextureCache textures;
    UiPass pass(textures);
    Color play{0.f}, sky{0.f}, card{0.f};
    Connection draw = engine.drawPasses.Connect([&](Vec2 size) {
        pass.Draw(engine.world, size);
        // The window is half the reference size: canvas units / 2 are pixels.
        play = PixelAt(270, 120);  // the PLAY button
        sky = PixelAt(20, 600);    // background left of the card
        card = PixelAt(270, 467);  // the card, between the name field and the progress row
    });
    engine.Run(*backend, 3);
    EXPECT_EQ(pass.DrawCalls(), 1);  // sprites and glyphs share the UI atlas
    EXPECT_GT(play.g, 0.7f);
    EXPECT_LT(play.r, 0.5f);
    EXPECT_GT(sky.b, 0.9f);
    EXPECT_LT(sky.r, 0.6f);
    EXPECT_GT(card.r, 0.95f);
    EXPECT_GT(card.b, 0.95f);
}

}  // namespace
